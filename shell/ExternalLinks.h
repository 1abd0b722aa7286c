#pragma once
// Links the shell hands to the platform's URL opener: the social pages, the feedback mail and
// the web pages named by build settings. Every variable part is percent-escaped; a web address
// or mail address taken from settings, remote values or content is opened only when it is an
// https or mailto address, anything else is logged and ignored.
#include <string>

class ExternalLinks {
public:
    ExternalLinks() = delete;

    // Percent-escapes every byte except the unreserved characters A-Z a-z 0-9 - . _ ~ (and
    // those in `keep`); a space becomes %20.
    static std::string MyEscapeURL(const std::string& text, const std::string& keep = "");

    // The social networks' app links and web pages for an account name or id.
    static std::string FacebookAppLink(const std::string& pageId);
    static std::string FacebookWebPage(const std::string& account);
    static std::string InstagramAppLink(const std::string& account);
    static std::string InstagramWebPage(const std::string& account);
    static std::string TwitterAppLink(const std::string& account);
    static std::string TwitterWebPage(const std::string& account);
    static std::string TiktokWebPage(const std::string& account);

    // "mailto:" + address + "?subject=" + escaped subject + "&body=" (the body is empty).
    static std::string FeedbackMail(const std::string& address, const std::string& subject);

    // Whether `url` is an https address with a host, or a mailto address.
    static bool IsAllowedAddress(const std::string& url);
    // Opens an address that came from outside the code; false (logged) when it is not allowed.
    static bool OpenAddress(const std::string& url, const char* what);
    // Opens a link that the functions above built (their fixed app schemes included).
    static void OpenBuiltLink(const std::string& url);
};
