#pragma once
// The device's Android build version, read from the static fields of the Java class
// "android.os.Build$VERSION" once and kept.
#include <string>

#include "foundation/helpers/JavaClass.h"

class AndroidVersion {
public:
    // The API level ("SDK_INT").
    static int SdkInt();
    static int PreviewSdkInt();
    static const std::string& BaseOs();
    static const std::string& CodeName();
    static const std::string& Incremental();
    static const std::string& Release();
    static const std::string& Sdk();
    static const std::string& SecurityPatch();
    // Every value above, one "NAME: value" line each.
    static std::string AllVersions();

    // Forgets the kept values (a new run reads the device again).
    static void ResetForRun();

private:
    static const std::string& Text(std::string& kept, bool& read, const char* field);

    static inline platform::JavaClass s_versionInfo{"android.os.Build$VERSION"};
    static inline int s_sdkInt = -1;
    static inline int s_previewSdkInt = -1;
    static inline std::string s_baseOs, s_codeName, s_incremental, s_release, s_sdk, s_securityPatch;
    static inline bool s_baseOsRead = false, s_codeNameRead = false, s_incrementalRead = false,
                       s_releaseRead = false, s_sdkRead = false, s_securityPatchRead = false;
};
