/*
 * Builds social, web and mail links as text and hands links to the platform's opener. The builders
 * share one escaping function and open nothing themselves. Opening has two routes: OpenAddress
 * checks the address first, while OpenBuiltLink skips that check because the fixed app schemes
 * would not pass it.
 */
#include "shell/ExternalLinks.h"

#include <cstdio>

#include "engine/Log.h"
#include "platform/sdk/UrlOpener.h"

namespace {
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

std::string ExternalLinks::MyEscapeURL(const std::string& text, const std::string& keep) {
    std::string out;
    // Bytes are read as unsigned so that a value above 0x7F prints as two hex digits, not as a
    // sign-extended number. Each byte of a UTF-8 character is escaped separately: 0xC3 becomes
    // %C3.
    for (unsigned char c : text) {
        if (Unreserved(c) || keep.find(static_cast<char>(c)) != std::string::npos) {
            out += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

std::string ExternalLinks::FacebookAppLink(const std::string& pageId) { return "fb://page/" + MyEscapeURL(pageId); }
std::string ExternalLinks::FacebookWebPage(const std::string& account) {
    return "https://www.facebook.com/" + MyEscapeURL(account);
}
std::string ExternalLinks::InstagramAppLink(const std::string& account) {
    return "instagram://user?username=" + MyEscapeURL(account);
}
std::string ExternalLinks::InstagramWebPage(const std::string& account) {
    return "https://www.instagram.com/" + MyEscapeURL(account);
}
std::string ExternalLinks::TwitterAppLink(const std::string& account) {
    return "twitter://user?screen_name=" + MyEscapeURL(account);
}
std::string ExternalLinks::TwitterWebPage(const std::string& account) { return "https://twitter.com/" + MyEscapeURL(account); }
std::string ExternalLinks::TiktokWebPage(const std::string& account) {
    return "https://www.tiktok.com/@" + MyEscapeURL(account);
}

std::string ExternalLinks::FeedbackMail(const std::string& address, const std::string& subject) {
    // The address keeps its @ and + unescaped. The subject has no such exception, so an & in it
    // becomes %26 and cannot start another mail field.
    return "mailto:" + MyEscapeURL(address, "@+") + "?subject=" + MyEscapeURL(subject) + "&body=";
}

bool ExternalLinks::IsAllowedAddress(const std::string& url) {
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F) return false;  // no spaces or control characters inside
    // The match is case-sensitive. The text after these 8 characters must not be empty or start
    // with a slash, @ or colon, which would leave no host.
    if (StartsWith(url, "https://")) {
        const std::string rest = url.substr(8);
        return !rest.empty() && rest[0] != '/' && rest[0] != '@' && rest[0] != ':';
    }
    return StartsWith(url, "mailto:") && url.size() > 7;
}

bool ExternalLinks::OpenAddress(const std::string& url, const char* what) {
    if (!IsAllowedAddress(url)) {
        engine::Log::Warning(std::string("Not opened: ") + what + " is not an https or mailto address");
        return false;
    }
    platform::UrlOpener::OpenURL(url);
    // True means the address was passed on, not that something opened.
    return true;
}

void ExternalLinks::OpenBuiltLink(const std::string& url) { platform::UrlOpener::OpenURL(url); }
