/*
 * Serves the device's version fields from static caches, so each Java field is looked up on first
 * use and not again until ResetForRun. The numbers use -1 as their unread mark, while the texts go
 * through Text, which keeps a separate flag for each. The caches have no lock of their own.
 */
#include "foundation/helpers/AndroidVersion.h"

#include "engine/Runtime.h"

ZERBIN_ENGINE_SYSTEM(AndroidVersionCache, AndroidVersion::ResetForRun, nullptr)

int AndroidVersion::SdkInt() {
    // A lookup that throws leaves -1 in place, so the next call tries again.
    if (s_sdkInt == -1) s_sdkInt = s_versionInfo.GetStaticInt("SDK_INT");
    return s_sdkInt;
}

int AndroidVersion::PreviewSdkInt() {
    if (s_previewSdkInt == -1) s_previewSdkInt = s_versionInfo.GetStaticInt("PREVIEW_SDK_INT");
    return s_previewSdkInt;
}

// The flag, not the text, tells whether the field was read, because an empty text is a valid
// answer.
const std::string& AndroidVersion::Text(std::string& kept, bool& read, const char* field) {
    if (!read) {
        kept = s_versionInfo.GetStaticString(field);
        // Set after the lookup, so a throw leaves the field unread.
        read = true;
    }
    return kept;
}

const std::string& AndroidVersion::BaseOs() { return Text(s_baseOs, s_baseOsRead, "BASE_OS"); }
const std::string& AndroidVersion::CodeName() { return Text(s_codeName, s_codeNameRead, "CODENAME"); }
const std::string& AndroidVersion::Incremental() { return Text(s_incremental, s_incrementalRead, "INCREMENTAL"); }
const std::string& AndroidVersion::Release() { return Text(s_release, s_releaseRead, "RELEASE"); }
const std::string& AndroidVersion::Sdk() { return Text(s_sdk, s_sdkRead, "SDK"); }
const std::string& AndroidVersion::SecurityPatch() {
    return Text(s_securityPatch, s_securityPatchRead, "SECURITY_PATCH");
}

std::string AndroidVersion::AllVersions() {
    return "BASE_OS: " + BaseOs() + "\nCODENAME: " + CodeName() + "\nINCREMENTAL: " + Incremental() +
           "\nPREVIEW_SDK_INT: " + std::to_string(PreviewSdkInt()) + "\nRELEASE: " + Release() +
           "\nSDK: " + Sdk() + "\nSDK_INT: " + std::to_string(SdkInt()) +
           "\nSECURITY_PATCH: " + SecurityPatch();
}

void AndroidVersion::ResetForRun() {
    s_sdkInt = -1;
    s_previewSdkInt = -1;
    // The old texts stay in place until their next read, which overwrites them; references handed
    // out earlier then show the new text.
    s_baseOsRead = s_codeNameRead = s_incrementalRead = s_releaseRead = s_sdkRead = s_securityPatchRead = false;
}
