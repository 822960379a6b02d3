#include "recording_ports.h"

namespace quintaro {

void RecordingSoundOutput::Start(const std::string &path, int flags, bool, bool fileExists) {
    if (played.size() == kKept)
        played.pop_front();
    const auto slash = path.find_last_of('/');
    played.push_back(
        {slash == std::string::npos ? path : path.substr(slash + 1), flags, fileExists});
}

BoxAnswer ScriptedMessageBoxes::Show(const std::string &text, const std::string &,
                                     BoxButtons buttons, BoxIcon icon) {
    shown.push_back({text, buttons, icon});
    // Queued answers are for boxes that ask a question; a plain notice just takes its OK.
    if (buttons == BoxButtons::Ok || answers.empty())
        return buttons == BoxButtons::YesNoCancel ? BoxAnswer::Yes : BoxAnswer::Ok;
    BoxAnswer answer = answers.front();
    answers.pop_front();
    // OK is the first button of every box: Yes where the box asks yes or no.
    if (buttons == BoxButtons::YesNoCancel && answer == BoxAnswer::Ok)
        answer = BoxAnswer::Yes;
    if (buttons == BoxButtons::OkCancel && answer != BoxAnswer::Cancel)
        answer = answer == BoxAnswer::No ? BoxAnswer::Cancel : BoxAnswer::Ok;
    return answer;
}

bool RecordingDesktop::AddTrayIcon(const std::string &toolTip) {
    trayShown = true;
    trayToolTip = toolTip;
    return true;
}

bool RecordingDesktop::OpenUrl(const std::string &url) {
    openedUrls.push_back(url);
    return true;
}

bool RecordingDesktop::WriteAutostart(const std::string &program, const std::string &arguments) {
    return autostart_.Write(program, arguments, "Quintaro");
}

} // namespace quintaro
