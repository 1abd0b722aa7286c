#include "app/window/AdPanel.h"

#include "platform/sdk/AdMaxSdk.h"

namespace app::window {

// The mediation SDK's stand-in is the one that shows full-screen ads; another network's
// stand-in that shows its own full-screen ads belongs here too.
bool FullScreenAdShowing() { return platform::MaxSdk::IsFullScreenAdShowing(); }

}  // namespace app::window
