#pragma once
// What every level component uses: the level base class, the interaction toolkit, the
// character controllers, tweens, sounds and the two time bases.
//
//   *wait N ms*            co_await engine::Delay(N) inside an engine::Task<> member coroutine
//                          (real time; owned by the level, so it never resumes after the level
//                          is destroyed)
//   *after N s (game time)* ExtensionMethods::WaitAndDo(this, N, [this] { ... })
//   *sound G*              levels::Sound("G")
//   *X plays S*            _xAnimController->PlayStandardAnim(_xRAC, "S")
#include <algorithm>
#include <string>
#include <vector>

#include "characters/anim/CharacterAnimControllers.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/audio/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Text.h"
#include "foundation/helpers/ExtensionMethods.h"
#include "shell/LevelBase.h"
#include "toolkit/Toolkit.h"

namespace levels {

// Plays sound group `group` once, at full volume, with the group's own choice of variation.
inline void Sound(const std::string& group) { engine::SoundManager::PlaySound(group); }

// A clip length less a margin, for waits: never below 0.
inline int LengthLess(int milliseconds, int margin) { return std::max(0, milliseconds - margin); }

}  // namespace levels
