/*
 * Builds a game on the fixture's fake ports and drives it through the same functions as the
 * window: presses, menu choices and timers. Start has to run before any call that reaches into the
 * game, since there is none until then. From then on the virtual clock runs the game's timers, so
 * time passes only when a test advances it. Packs go into the files in memory, the English one
 * already in the constructor, so that the start-up finds it there.
 */
#include "table_fixture.h"

#include "card_uniforms.h"
#include "ui/events.h"
#include "ui/startup.h"

namespace quintaro::test {
namespace {

// One text a line, as key;text with CR LF at its end; the checks on captions compare with these
// texts, so a change here has to be made there too.
constexpr const char *kTestPack = "' The texts that the tests look for.\r\n"
                                  "Jacks;Jacks or Better\r\n"
                                  "TwoPa;Two Pair\r\n"
                                  "Three;Three of a Kind\r\n"
                                  "Strai;Straight\r\n"
                                  "FullH;Full House\r\n"
                                  "Flush;Flush\r\n"
                                  "FourK;Four of a Kind\r\n"
                                  "Royal;Straight Flush\r\n"
                                  "raise;Raise\r\n"
                                  "Youls;You lose\r\n"
                                  "YouW1;You lead\r\n"
                                  "YouW2;Raise if you like\r\n"
                                  "butNR;but you cannot raise\r\n"
                                  "IamWi;I lead\r\n"
                                  "IamRe;I raise\r\n"
                                  "DoYoA;Do you call?\r\n"
                                  "youNc;you have no credit\r\n"
                                  "InotR;I do not raise\r\n"
                                  "Ipass;I pass\r\n"
                                  "RaiNo;Too much, the limit is\r\n"
                                  "rain0;Not below the stake\r\n"
                                  "Excel;Too rich\r\n"
                                  "loadc;Loading\r\n"
                                  "loadn;Nothing saved\r\n"
                                  "savep;Save the game?\r\n"
                                  "saved;Saved\r\n"
                                  "Newga;New game\r\n"
                                  "ploff;No game is ticked\r\n"
                                  "YouW3;You beat me!\r\n"
                                  "GameO;Game Over\r\n"
                                  "msg00;Well done\r\n"
                                  "msg01;Great\r\n";

} // namespace

Table::Table() {
    AddPack("English", kTestPack);
}

// Runs also when a test stops at a failed assertion, so the entry does not outlive the test.
Table::~Table() {
    desktop.RemoveAutostart();
}

void Table::AddPack(const std::string &name, const std::string &content) {
    // A pack of the same name is replaced, so a test can put its own English texts in place before
    // Start.
    files.files[kGameFolder + "/Language/" + name + ".res"] = content;
}

void Table::Start(uint64_t seed, const std::string &commandLine) {
    ProgramInfo info;
    info.folder = info.dataFolder = kGameFolder;
    info.cacheFolder = info.probeFolder = kGameFolder + "/cache";
    info.exeName = "quintaro";
    info.exePath = kGameFolder + "/quintaro";
    info.commandLine = commandLine;
    info.siteHost = "https://quintaro.invalid";
    Ports ports{clock, sound, settings, boxes, files, desktop, screen};
    // A second Start replaces the game but keeps clock, settings and files, like a program started
    // again on the same data.
    game_ = std::make_unique<Game>(ports, info, seed);
    // The clock runs what is due and learns from the result when to call next. The game is looked
    // up through the table on each call, so the hook also holds after a second Start.
    clock.runTimers = [this](int64_t now) {
        RunDueTimers(*game_, now);
        return NextTimerDue(*game_);
    };
    LoadMain(*game_);
    if (Form *about = game_->windows.Find("Info"))
        CloseBox(*game_, *about);
}

// An unknown key throws with its name, so a misspelt control fails the test instead of reading an
// empty result.
Control &Table::C(const std::string &key) {
    const auto id = game_->main.Find(key);
    if (!id)
        throw std::invalid_argument("no control " + key);
    return game_->main[*id];
}

bool Table::Press(const std::string &key) {
    // Called only for its exception, as the next line dereferences the result of Find without a
    // check.
    C(key);
    // The qualified name is needed: inside the class, plain Press would find the member.
    return quintaro::Press(*game_, game_->main, *game_->main.Find(key));
}

bool Table::Menu(const std::string &key) {
    C(key);
    return ChooseMenuItem(*game_, *game_->main.Find(key));
}

// Turns the cards into the random numbers that draw them. They wait in the queue until used, so
// queue them right before the press that deals.
void Table::QueueCards(std::initializer_list<int> cards, int minRank) {
    game_->random.Queue(UniformsFor(cards, minRank));
}

std::vector<std::string> Table::TakeSounds() {
    std::vector<std::string> names;
    for (const PlayedSound &played : sound.played)
        names.push_back(played.file);
    sound.played.clear();
    return names;
}

} // namespace quintaro::test
