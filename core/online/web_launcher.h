#pragma once
// Hands addresses to the user's browser and mail program.
#include <string>

namespace quintaro {

class Stage;

void OpenWebPage(Stage &g, const std::string &address);
// Tells the player that no browser opened an address; the desktop calls it when its URL
// opener fails after it has started.
void TellNoBrowser(Stage &g);
void OpenMailMessage(Stage &g, const std::string &recipient, const std::string &copy = {},
                     const std::string &blindCopy = {}, const std::string &subject = {},
                     const std::string &body = {}, const std::string &attachment = {});
// The mailto address that OpenMailMessage opens.
std::string MailAddress(const std::string &recipient, const std::string &copy,
                        const std::string &blindCopy, const std::string &subject,
                        const std::string &body, const std::string &attachment);

} // namespace quintaro
