// The History window offscreen over a real history file: the table and its filters, the
// lifetime figures, both charts drawn (with a screenshot in the build folder) and the CSV.
#include "history/history_window.h"
#include "sqlite_hand_history.h"

#include <QApplication>
#include <QBarSeries>
#include <QChartView>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <set>

namespace quintaro::shell {
namespace {

// The English pack's text of a key, as the game would give it.
std::string Text(const char *key) {
    static const std::map<std::string, std::string> texts = [] {
        std::map<std::string, std::string> read;
        QFile pack(QString(LANGUAGE_PACKS) + "/English.res");
        if (pack.open(QIODevice::ReadOnly))
            for (const QByteArray &line : pack.readAll().split('\n')) {
                const int split = line.indexOf(';');
                if (split > 0 && !line.startsWith('\''))
                    read[line.left(split).toStdString()] =
                        line.mid(split + 1).trimmed().toStdString();
            }
        return read;
    }();
    const auto found = texts.find(key);
    return found == texts.end() ? std::string() : found->second;
}

// Two games: ten hands, then six; every third hand a mistake, every fourth a paid pair.
void FillHistory(SqliteHandHistory &history) {
    for (int i = 0; i < 16; ++i) {
        coach::HandRecord hand;
        hand.StartsGame = i == 0 || i == 10;
        hand.Bet = hand.Staked = 2;
        hand.Dealt = {111, 411, 310, 212, 113};
        hand.Held = i % 3 == 0 ? 0 : 3;
        hand.BestHold = 3;
        hand.BestValue = 1.5;
        hand.HeldValue = i % 3 == 0 ? 1.0 : 1.5;
        hand.Cost = (hand.BestValue - hand.HeldValue) * hand.Bet;
        hand.Final = {111, 411, 102, 203, 304};
        hand.Category = i % 4 == 0 ? 1 : 0;
        hand.Win = i % 4 == 0 ? 2 : 0;
        hand.End = i % 4 == 0 ? coach::HandEnd::kCollected : coach::HandEnd::kNotPaid;
        hand.Payout = hand.Win;
        hand.CreditAfter = 48 + i;
        ASSERT_EQ(history.Append(hand), HistoryWrite::kWritten) << history.Detail();
    }
}

class HistoryWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        history =
            std::make_unique<SqliteHandHistory>(folder.filePath("history.sqlite3").toStdString());
        FillHistory(*history);
        window = std::make_unique<HistoryWindow>(*history, Text);
        window->show();
        QElapsedTimer waited;
        waited.start();
        while (!window->PerfectPlayShown() && waited.elapsed() < 120000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QTemporaryDir folder;
    std::unique_ptr<SqliteHandHistory> history;
    std::unique_ptr<HistoryWindow> window;
};

TEST_F(HistoryWindowTest, TableListsTheHandsNewestFirstThroughItsFilters) {
    EXPECT_EQ(window->Table().rowCount(), 16);
    EXPECT_EQ(window->Table().index(0, 0).data().toLongLong(), 16) << "newest first";
    window->ChooseFilter(1); // mistakes only
    EXPECT_EQ(window->Table().rowCount(), 6);
    window->ChooseFilter(2 + 1); // final hand: a pair
    EXPECT_EQ(window->Table().rowCount(), 4);
    window->ChooseFilter(0);
    EXPECT_EQ(window->Table().rowCount(), 16);

    const coach::LifetimeFigures &f = window->Report().Figures;
    EXPECT_EQ(f.Hands, 16);
    EXPECT_EQ(f.Staked, 32);
    EXPECT_EQ(f.Won, 8);
    EXPECT_DOUBLE_EQ(f.Return, 0.25);
    EXPECT_DOUBLE_EQ(f.Accuracy, 10.0 / 16);
    EXPECT_DOUBLE_EQ(f.TotalCost, 6.0);
    ASSERT_TRUE(f.Best.has_value());
    EXPECT_EQ(f.Best->Category, 1);
}

TEST_F(HistoryWindowTest, ChartsAreDrawnAndLeaveAScreenshot) {
    ASSERT_TRUE(window->PerfectPlayShown()) << "the chances under perfect play never came";
    QChart *credit = window->CreditChart()->chart();
    ASSERT_EQ(credit->series().size(), 1);
    const auto *line = static_cast<QLineSeries *>(credit->series().front());
    ASSERT_EQ(line->count(), 6) << "the hands of the newest game";
    EXPECT_EQ(line->at(0).y(), 58);
    EXPECT_EQ(line->at(5).y(), 63);

    QChart *hands = window->HandsChart()->chart();
    ASSERT_EQ(hands->series().size(), 1);
    const auto *bars = static_cast<QBarSeries *>(hands->series().front());
    ASSERT_EQ(bars->count(), 2) << "seen beside perfect play";
    EXPECT_TRUE(window->CreditChart()->isVisible());
    EXPECT_TRUE(window->HandsChart()->isVisible());

    const QImage shot = window->grab().toImage();
    const QString folderName = SCREENSHOT_DIR;
    ASSERT_TRUE(QDir().mkpath(folderName));
    ASSERT_TRUE(shot.save(folderName + "/history-window.png"));
    std::set<QRgb> colours;
    const QImage chart = window->HandsChart()->grab().toImage();
    for (int y = 0; y < chart.height(); y += 3)
        for (int x = 0; x < chart.width(); x += 3)
            colours.insert(chart.pixel(x, y));
    EXPECT_GT(colours.size(), 8U) << "the chart looks blank";
}

TEST_F(HistoryWindowTest, SavesTheSameCsvAsTheCommandLine) {
    const QString path = folder.filePath("saved.csv");
    ASSERT_TRUE(window->SaveCsv(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 18); // header, 16 hands, and the empty rest after the last CRLF
    EXPECT_TRUE(lines[0].startsWith("id,played_at,game,bet,"));
    EXPECT_TRUE(lines[1].startsWith("1,")) << "oldest first";
    EXPECT_FALSE(window->SaveCsv(folder.filePath("no-such-folder/saved.csv")));
}

// A category far outside the paytable once wrote outside the report's counts: such rows are
// left out, and the window says how many.
TEST_F(HistoryWindowTest, RowsThatCannotBeReadAreLeftOutAndCounted) {
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(folder.filePath("history.sqlite3").toUtf8().constData(), &db),
              SQLITE_OK);
    const int changed = sqlite3_exec(
        db,
        "UPDATE hands SET category = 30000 WHERE id = 3; UPDATE hands SET dealt = '' WHERE id = 9",
        nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(changed, SQLITE_OK);
    ASSERT_TRUE(window->Reload());
    EXPECT_EQ(window->Report().Unreadable, 2U);
    EXPECT_EQ(window->Table().rowCount(), 14);
    const QString told = QString::fromStdString(Text("HisBd")) + ": 2";
    bool shown = false;
    for (const QLabel *label : window->findChildren<QLabel *>())
        shown = shown || label->text().contains(told);
    EXPECT_TRUE(shown) << "the window does not say how many rows it left out";
}

} // namespace
} // namespace quintaro::shell
