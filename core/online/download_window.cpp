#include "online/download_window.h"

#include "language/language.h"
#include "model/form.h"
#include "online/background_download.h"
#include "online/upgrade.h"

#include <algorithm>
#include <cmath>

namespace quintaro {

namespace {

constexpr int kFormWidth = 3960, kFormHeight = 525;
constexpr int kStripWidth = 3945, kStripHeight = 240;
const Font kProgressFont{"MS Sans Serif", 9.75, true};

Control Label(std::string name, int left, int top, int width, int height) {
    return MakeControl(ControlKind::Label, std::move(name), -1, left, top, width, height);
}

Control *Find(Form &form, const std::string &name) {
    auto id = form.Find(name);
    return id ? &form[*id] : nullptr;
}

// Lblprimopiano and its change event: the shadow copies the text and is repainted at once.
void SetProgressText(OnlineStage &g, Form &form, const std::string &text) {
    Control *text1 = Find(form, "Lblprimopiano");
    Control *shadow = Find(form, "Lblprimopiano_o");
    if (!text1 || !shadow)
        return;
    text1->caption = text;
    shadow->caption = text;
    g.ports.screen.Repaint(*shadow);
}

// LblByte change: once per block, with the kilobytes read so far.
void ShowProgress(OnlineStage &g, double maxFile, double kilobytes, const std::string &caption) {
    Form *form = g.windows.Find("frmDownload");
    if (!form)
        return;
    if (Control *byteLabel = Find(*form, "LblByte"))
        byteLabel->caption = caption;
    if (maxFile > 0) {
        // Rounded half to even; a size announced far too small would overflow the 16-bit
        // percentage of the design, so it stops at the largest value that fits.
        double percent = std::min(std::nearbyint(kilobytes * 100 / maxFile), 32767.0);
        SetProgressText(g, *form, std::to_string(static_cast<int>(percent)) + "%");
        Control *bar = Find(*form, "LblBarra");
        Control *text = Find(*form, "Lblprimopiano");
        if (bar && text) {
            bar->width = static_cast<int>(percent) * text->width / 100;
            g.ports.screen.Repaint(*bar);
        }
    } else {
        auto whole = static_cast<int64_t>(std::nearbyint(kilobytes));
        SetProgressText(g, *form, std::to_string(whole) + " Kb");
        if (Control *text = Find(*form, "Lblprimopiano"))
            g.ports.screen.Repaint(*text);
    }
}

// Init of the form: shown with the wait text, the bar empty (or full while kilobytes are
// counted).
Form &ShowDownloadForm(OnlineStage &g, int64_t PrimoPiano, int64_t Sfondo, double MaxFile) {
    Form &form = g.windows.Open(MakeDownloadForm());
    form.caption = GetText(g, "upgra");
    Find(form, "LblStop")->caption = GetText(g, "DlCan");
    Control *text = Find(form, "Lblprimopiano");
    text->width = form.width;
    text->colour = PrimoPiano;
    SetProgressText(g, form, GetText(g, "WITPL"));
    Control *shadow = Find(form, "Lblprimopiano_o");
    shadow->left = 15;
    shadow->top = 15;
    Control *bar = Find(form, "LblBarra");
    bar->left = 0;
    bar->top = 0;
    bar->width = MaxFile > 0 ? 0 : form.width;
    bar->backColour = Sfondo;
    form.visible = true;
    // Cancel is the only way out; a request to close the window cancels too.
    const Control *stop = Find(form, "LblStop");
    form.onMouse = [&g, stop, &form](ControlId id, MouseEvent event) {
        if (event == MouseEvent::Click && &form[id] == stop)
            DownloadLblStopClick(g);
    };
    form.onClose = [&g] { DownloadLblStopClick(g); };
    return form;
}

// The download that Cancel stops, for as long as it runs.
class CurrentDownload {
  public:
    CurrentDownload(OnlineStage &g, BackgroundDownload &transfer) : game_(g) {
        game_.upgrade.download = &transfer;
    }
    ~CurrentDownload() { game_.upgrade.download = nullptr; }
    CurrentDownload(const CurrentDownload &) = delete;
    CurrentDownload &operator=(const CurrentDownload &) = delete;

  private:
    OnlineStage &game_;
};

} // namespace

std::unique_ptr<Form> MakeDownloadForm() {
    auto form = std::make_unique<Form>("frmDownload");
    form->caption = "Upgrade";
    form->width = kFormWidth;
    form->height = kFormHeight;
    form->visible = false;
    form->topmost = true;        // from the start: the window is made with the flags it has then
    form->backColour = 0x004000; // dark green

    Control bar = Label("LblBarra", 0, 0, 0, kStripHeight);
    form->Add(bar);
    Control shadow = Label("Lblprimopiano_o", 15, 15, kStripWidth, kStripHeight);
    shadow.caption = "0%";
    shadow.colour = 0x000000;
    shadow.align = Align::Centre;
    shadow.font = kProgressFont;
    form->Add(shadow);
    Control text = Label("Lblprimopiano", 0, 0, kStripWidth, kStripHeight);
    text.caption = "0%";
    text.align = Align::Centre;
    text.font = kProgressFont;
    form->Add(text);
    Control bytes = Label("LblByte", 0, 0, 0, 0);
    bytes.visible = false;
    form->Add(bytes);
    Control line = Label("Line1", 0, kStripHeight, kStripWidth, 15);
    line.backColour = 0x000000;
    form->Add(line);
    Control stop = Label("LblStop", 1380, 270, 1200, 240);
    stop.caption = "Cancel";
    stop.border = true;
    stop.align = Align::Centre;
    stop.backColour = 0x00C000;
    form->Add(stop);
    return form;
}

Task<std::string> Download(OnlineStage &g, std::string Origine, std::string Destinazione,
                           double MaxFile, int64_t PrimoPiano, int64_t Sfondo,
                           DownloadLimits limits) {
    ShowDownloadForm(g, PrimoPiano, Sfondo, MaxFile);
    if (!g.ports.internet) {
        g.windows.Close("frmDownload");
        co_return "Error";
    }
    // A fresh fetcher for every download: a Cancel of an earlier one never stops this one.
    BackgroundDownload transfer(*g.ports.internet, g.info.exeName, limits, Origine, Destinazione);
    const CurrentDownload current(g, transfer);
    co_await Until([&] {
        // Leaving the game ends the download that runs now, as Cancel does.
        if (g.exited)
            transfer.Stop();
        // Every report comes before the end: those taken after it was seen are the last.
        const bool done = transfer.Done();
        for (const auto &progress : transfer.TakeProgress())
            ShowProgress(g, MaxFile, progress.kilobytes, progress.caption);
        return done;
    });
    g.windows.Close("frmDownload");
    const NetFailure &failure = transfer.Failure();
    if (transfer.Result().empty() || failure.key.empty())
        co_return transfer.Result();
    co_return WithDetail(GetText(g, failure.key), failure.detail);
}

Task<std::string> DownloadWithProgress(OnlineStage &g, const std::string &url,
                                       const std::string &path, double sizeKb,
                                       const DownloadLimits &limits) {
    return Download(g, url, path, sizeKb, kDownloadTextColour, kDownloadBarColour, limits);
}

void DownloadLblStopClick(OnlineStage &g) {
    if (g.upgrade.download)
        g.upgrade.download->Stop();
}

} // namespace quintaro
