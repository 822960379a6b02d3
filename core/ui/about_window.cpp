/*
 * Builds the modal About window as data, a form filled with pictures, labels, a button and a tick
 * box, and hands it to the game's window list. The ids returned while the controls are added are
 * captured by the mouse handler, which compares them with the clicked control to open a web page,
 * the guide or a mail message, store the tick, or close the window. Showing the window does not
 * wait for it to close: the call returns once the handlers are set, and later input reaches them
 * through the event code.
 */
#include "ui/about_window.h"

#include "language/language.h"
#include "online/web_launcher.h"
#include "presentation/advisor.h"
#include "presentation/pictures.h"
#include "program/game.h"
#include "storage/settings.h"
#include "ui/guide.h"

#include <memory>

namespace quintaro {
namespace {

// Colours hold blue in the high byte and red in the low one, the reverse of the usual web order.
constexpr int64_t kBlue = 0xFF0000;
constexpr int64_t kRed = 0x0000FF;
constexpr int64_t kWhite = 0xFFFFFF;
// The strip under the window's design that shows the addresses as text.
constexpr int kAddressesHeight = 405;

// Only gives a label the look of a link; what a click does is decided by the id in the window's
// mouse handler, so a new link needs a branch there too.
Control Link(const char *name, int left, int top, int width, int height, std::string caption) {
    Control c = MakeControl(ControlKind::Label, name, -1, left, top, width, height);
    c.caption = std::move(caption);
    c.colour = kBlue;
    c.font = {"Comic Sans MS", 8.25, false, true};
    c.align = Align::Centre;
    c.handCursor = true;
    return c;
}

} // namespace

std::string ProductAndVersion(const Game &g) {
    return g.info.productName + " " + std::to_string(g.info.versionMajor) + "." +
           std::to_string(g.info.versionMinor) + "." + std::to_string(g.info.versionRevision);
}

// Only a stored "N" turns the window off; a missing key falls back to "S", and any other text also
// counts as on.
bool AboutShownAtStart(Game &g) {
    return ReadSetting(g, "AboutAtStart", "S") != "N";
}

void ShowAboutWindow(Game &g) {
    auto form = std::make_unique<Form>(kAboutWindow);
    form->caption = GetText(g, "AbTtl");
    form->width = 3720;
    // 4245 + 405 gives 4650; the background is stretched to the same height, so it also lies
    // behind the address strip.
    form->height = 4245 + kAddressesHeight;
    form->visible = true;
    Control background = MakeControl(ControlKind::Image, "Picture", -1, 0, 0, 3720, form->height);
    background.picture = picture::kAboutBackground;
    background.stretch = true;
    background.caption = GetText(g, "AbSub"); // lettered under the title
    form->Add(background);
    Control image = MakeControl(ControlKind::Image, "Image1", -1, 30, -45, 3690, 3240);
    image.handCursor = true;
    image.toolTip = g.SiteUrl(); // where a click leads, for the pointer and for screen readers
    const ControlId image1 = form->Add(image);
    Control program = MakeControl(ControlKind::Label, "LblProg", -1, 60, 3240, 3615, 300);
    program.font = {"Comic Sans MS", 8.25};
    program.align = Align::Centre;
    program.caption = ProductAndVersion(g); // what the window shows each time it is activated
    form->Add(program);
    if (AdvisorOn(g)) {
        // Beside the help link, on the white under the picture.
        Control payback = MakeControl(ControlKind::Label, "LblReturn", -1, 2520, 3780, 1170, 435);
        payback.font = {"Comic Sans MS", 6.75, true};
        payback.colour = 0x004000;
        payback.align = Align::Centre;
        payback.caption = GetText(g, "Retur") + " " + PaytableReturnText(g);
        form->Add(payback);
    }
    const ControlId email =
        form->Add(Link("Labelemail", 60, 3495, 3615, 210, "email: " + g.info.contactAddress));
    const ControlId site = form->Add(Link("LabelSito", 1245, 3795, 1245, 240, GetText(g, "AbHlp")));
    Control wait = MakeControl(ControlKind::Label, "lblAttendere", -1, 270, 3285, 3240, 840);
    // Stays hidden until OK is clicked.
    wait.visible = false;
    wait.backColour = kWhite;
    wait.colour = kRed;
    wait.font = {"Comic Sans MS", 15.75, true};
    wait.align = Align::Centre;
    wait.caption = GetText(g, "WITPL");
    const ControlId waitText = form->Add(wait);
    Control ok = MakeControl(ControlKind::Button, "Command1", -1, 45, 3945, 1035, 255);
    ok.caption = "OK";
    ok.font = {"Comic Sans MS", 6.75};
    const ControlId command1 = form->Add(ok);
    // A regular player may open the table without this window; the menu's About still shows
    // it.
    Control atStart = MakeControl(ControlKind::CheckBox, "ChkAtStart", -1, 1125, 4020, 1380, 210);
    atStart.caption = GetText(g, "AbSho");
    atStart.font = {"Comic Sans MS", 6.75};
    atStart.checked = AboutShownAtStart(g);
    const ControlId tick = form->Add(atStart);
    // Opening a link only starts a launcher; the addresses are also there to be copied.
    Control addresses =
        MakeControl(ControlKind::Label, "LblAddresses", -1, 60, 4245, 3600, kAddressesHeight - 45);
    addresses.font = {"Arial", 6.75};
    addresses.align = Align::Centre;
    addresses.selectable = true;
    addresses.caption = g.info.contactAddress + "\r" + g.SiteUrl();
    form->Add(addresses);
    // Enter and Esc press this button through the same path as the mouse.
    form->keyButton = command1;

    // The list now owns the form and the local pointer is empty, so the handlers are set through
    // this reference.
    Form &info = g.windows.Open(std::move(form));
    // While this names the window, the table refuses mouse and menu input; the tray menu compares
    // it with the same name to close the window first.
    g.windows.modal = kAboutWindow;
    info.onClose = [&g] { g.windows.Close(kAboutWindow); };
    info.onMouse = [&g, &info, image1, email, site, waitText, command1, tick](ControlId id,
                                                                              MouseEvent event) {
        // One press arrives as Down, Up and Click; acting on each would open a link three times.
        if (event != MouseEvent::Click)
            return;
        if (id == tick) {
            // The handler turns the tick over itself, then stores the new state in the letters
            // that AboutShownAtStart reads.
            info[tick].checked = !info[tick].checked;
            WriteSetting(g, "AboutAtStart", info[tick].checked ? "S" : "N");
        } else if (id == command1) {
            info[waitText].visible = true;
            // Drawn at once, because the window is closed within this same event.
            g.ports.screen.Repaint(info[waitText]);
            g.windows.Close(kAboutWindow);
        } else if (id == image1) {
            OpenWebPage(g, g.SiteUrl());
        } else if (id == site) {
            OpenGuide(g);
        } else if (id == email) {
            OpenMailMessage(g, g.info.contactAddress);
        }
    };
}

} // namespace quintaro
