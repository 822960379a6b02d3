/*
 * Passes web and mail addresses to the desktop's URL opener. OpenWebPage turns away a blank
 * address with a message and reports a failed start through TellNoBrowser, which the desktop can
 * also call later; OpenMailMessage opens what MailAddress builds.
 */
#include "online/web_launcher.h"

#include "presentation/messages.h"
#include "presentation/stage.h"

namespace quintaro {

void OpenWebPage(Stage &g, const std::string &address) {
    // The search only tells whether there is anything but spaces; the address itself is passed on
    // unchanged.
    const auto first = address.find_first_not_of(' ');
    if (first == std::string::npos) {
        ShowMessage(g, "Enter a URL", 48, 0);
        return;
    }
    // The desktop's URL opener starts the user's browser with the address.
    if (!g.ports.desktop.OpenUrl(address))
        TellNoBrowser(g);
}

void TellNoBrowser(Stage &g) {
    ShowMessage(g, "Could not find your Browser", 0, 0);
}

std::string MailAddress(const std::string &recipient, const std::string &copy,
                        const std::string &blindCopy, const std::string &subject,
                        const std::string &body, const std::string &attachment) {
    std::string fields;
    // Each field is added with a leading "&" and an empty one is left out, so no field needs to
    // know whether it is the first.
    const auto append = [&fields](const char *name, const std::string &value) {
        if (!value.empty())
            fields += std::string(name) + value;
    };
    append("&CC=", copy);
    append("&BCC=", blindCopy);
    append("&Subject=", subject);
    append("&Body=", body);
    if (!attachment.empty())
        fields += "&Attach=\"" + attachment + "\"";
    if (!fields.empty())
        fields[0] = '?';
    return "mailto:" + recipient + fields;
}

void OpenMailMessage(Stage &g, const std::string &recipient, const std::string &copy,
                     const std::string &blindCopy, const std::string &subject,
                     const std::string &body, const std::string &attachment) {
    g.ports.desktop.OpenUrl(MailAddress(recipient, copy, blindCopy, subject, body, attachment));
}

} // namespace quintaro
