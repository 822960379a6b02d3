// The History window offscreen over a real history file: the table and its filters, the
// lifetime figures, both charts drawn (with a screenshot in the build folder) and the CSV; what
// a hand finally paid; the window on the screen; the empty history; and a history of thousands
// of hands read a page at a time, its figures against plain sums over all its rows.
#include "coach/history_csv.h"
#include "generated_hands.h"
#include "history/history_window.h"
#include "history_command.h"
#include "sqlite_hand_history.h"

#include <QAccessible>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QChartView>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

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

// A save runs while the window takes input; the player sees it end when the Save button can be
// pressed again. The file appears only then.
bool SavedWhenTheSaveButtonIsBack(HistoryWindow &window, const QString &path) {
    QPushButton *save = nullptr;
    for (QPushButton *button : window.findChildren<QPushButton *>())
        if (button->text() == QString::fromStdString(Text("HisSa")))
            save = button;
    if (save == nullptr || save->isEnabled() || QFile::exists(path))
        return false;
    QElapsedTimer waited;
    waited.start();
    while (!save->isEnabled() && waited.elapsed() < 120000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return save->isEnabled() && !window.SavingCsv() && QFile::exists(path);
}

class HistoryWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        history =
            std::make_unique<SqliteHandHistory>(folder.filePath("history.sqlite3").toStdString());
        FillHistory(*history);
        Open();
    }
    // Opens the window and waits for what it shows once the history is summed.
    void Open() {
        window = std::make_unique<HistoryWindow>(*history, Text);
        window->show();
        WaitForFigures();
    }
    void WaitForFigures() {
        QElapsedTimer waited;
        waited.start();
        while ((!window->PerfectPlayShown() || !window->FiguresShown()) &&
               waited.elapsed() < 120000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // On a screen too narrow for the charts beside the table, they have a page of their own.
    void ShowChartsPage() {
        if (window->Pages()->isVisible())
            window->Pages()->setCurrentIndex(1);
    }
    QTemporaryDir folder;
    std::unique_ptr<SqliteHandHistory> history;
    std::unique_ptr<HistoryWindow> window;
};

// The hand, what it cost and what it won are in sight without scrolling sideways: in a window
// too narrow for the charts beside them, the charts go to a page of their own; in a wide one
// they come back beside the table.
TEST_F(HistoryWindowTest, TheTablesColumnsFitTheWindowAndTheChartsGoWhereTheyFit) {
    const auto inSight = [this](const char *key) {
        const QHeaderView *header = window->TableView()->horizontalHeader();
        for (int column = 0; column < header->count(); ++column)
            if (window->Table().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() ==
                QString::fromStdString(Text(key)))
                return header->sectionViewportPosition(column) >= 0 &&
                       header->sectionViewportPosition(column) + header->sectionSize(column) <=
                           window->TableView()->viewport()->width();
        return false;
    };
    const struct {
        QSize size;
        bool onPages;
    } windows[] = {{{760, 540}, true}, {{1800, 640}, false}};
    for (const auto &w : windows) {
        SCOPED_TRACE(w.size.width());
        window->resize(w.size);
        QApplication::processEvents();
        EXPECT_EQ(window->Pages()->isVisible(), w.onPages);
        EXPECT_EQ(window->CreditChart()->isVisible(), !w.onPages);
        for (const char *key : {"HisC8", "HisC7", "HisCA"}) // Final, Cost, Win
            EXPECT_TRUE(inSight(key)) << Text(key);
    }
}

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
    const auto *bars = static_cast<QHorizontalBarSeries *>(hands->series().front());
    ASSERT_EQ(bars->count(), 2) << "seen beside perfect play";
    ShowChartsPage();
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
    ASSERT_TRUE(SavedWhenTheSaveButtonIsBack(*window, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 18); // header, 16 hands, and the empty rest after the last CRLF
    EXPECT_TRUE(lines[0].startsWith("id,played_at,game,bet,"));
    EXPECT_TRUE(lines[0].endsWith(",credit_after,welcome_deal,dealt_cards,final_cards\r"))
        << "the cards as a player reads them come after the stored columns";
    EXPECT_TRUE(lines[1].startsWith("1,")) << "oldest first";
    EXPECT_TRUE(lines[1].endsWith(QString(",J\u2665 J\u2660 10\u2663 Q\u2666 K\u2665,J\u2665 "
                                          "J\u2660 2\u2665 3\u2666 4\u2663\r")
                                      .toUtf8()))
        << lines[1].toStdString();
    EXPECT_FALSE(window->SaveCsv(folder.filePath("no-such-folder/saved.csv")));
}

// The saved file is the same whatever the desktop's locale: the numbers of an Italian desktop
// have a decimal comma, the file's are those quintaro-cli writes.
TEST_F(HistoryWindowTest, SavesTheCommandLinesCsvOnAnItalianDesktop) {
    coach::HandRecord hand;
    hand.Bet = hand.Staked = 1;
    hand.Dealt = {111, 411, 310, 212, 113};
    hand.Final = hand.Dealt;
    hand.HeldValue = 1.4801110083256244;
    hand.BestValue = 1.5366666666666666;
    hand.Cost = hand.BestValue - hand.HeldValue;
    hand.CreditAfter = 1234567.5;
    ASSERT_EQ(history->Append(hand), HistoryWrite::kWritten) << history->Detail();
    std::ostringstream command, errors;
    ASSERT_EQ(cli::RunHistoryCommand({"history", "--csv"}, *history, command, errors), 0)
        << errors.str();
    ASSERT_NE(command.str().find(",1.4801110083256244,1.5366666666666666,"), std::string::npos);

    // The locale made by the build, which the system need not have; the test's own ends with it.
    struct LocaleBack {
        std::string name = std::setlocale(LC_ALL, nullptr);
        ~LocaleBack() { std::setlocale(LC_ALL, name.c_str()); }
    } back;
    ASSERT_EQ(setenv("LOCPATH", TEST_LOCALES, 1), 0);
    const bool italian = std::setlocale(LC_ALL, "it_IT.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    ASSERT_TRUE(italian) << "no Italian locale in " << TEST_LOCALES;
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const QString path = folder.filePath("italian.csv");
    ASSERT_TRUE(window->SaveCsv(path));
    ASSERT_TRUE(SavedWhenTheSaveButtonIsBack(*window, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), command.str());
}

// A category far outside the paytable once wrote outside the report's counts: such rows are
// left out, and the window says how many.
TEST_F(HistoryWindowTest, RowsThatCannotBeReadAreLeftOutAndCounted) {
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(folder.filePath("history.sqlite3").toUtf8().constData(), &db),
              SQLITE_OK);
    const int changed = sqlite3_exec(
        db,
        "UPDATE hands SET category = 30000 WHERE id = 3; UPDATE hands SET dealt = '' WHERE id = 9; "
        "UPDATE hands SET welcome_deal = 1 WHERE id IN (1, 2)",
        nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(changed, SQLITE_OK);
    ASSERT_TRUE(window->Reload());
    WaitForFigures();
    EXPECT_EQ(window->Report().Unreadable, 2U);
    EXPECT_EQ(window->Table().rowCount(), 14);
    const QString told = QString::fromStdString(Text("HisBd")) + ": 2";
    const QString welcome = QString::fromStdString(Text("HisWd")) + ": 2";
    bool shown = false;
    bool welcomeShown = false;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        shown = shown || label->text().contains(told);
        welcomeShown = welcomeShown || label->text().contains(welcome);
    }
    EXPECT_TRUE(shown) << "the window does not say how many rows it left out";
    EXPECT_TRUE(welcomeShown) << "the window does not count the welcome deals";
    EXPECT_EQ(window->Report().WelcomeDeals, 2);
}

QString Cell(const HandTableModel &table, int row, int column, int role = Qt::DisplayRole) {
    return table.index(row, column).data(role).toString();
}

int ColumnOf(const HandTableModel &table, const char *headerKey) {
    for (int column = 0; column < table.columnCount(); ++column)
        if (table.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() ==
            QString::fromStdString(Text(headerKey)))
            return column;
    return -1;
}

// A win of 1 doubled up to 31 shows both, and how the hand ended; the cards read as cards with
// their codes beside them, and a welcome deal says so beside its dealt cards.
TEST_F(HistoryWindowTest, AHandShowsItsWinAndWhatItFinallyPaid) {
    coach::HandRecord doubled = GeneratedHand(0);
    doubled.Category = 1;
    doubled.Bet = doubled.Staked = 1;
    doubled.Dealt = {412, 110, 111, 205, 303};
    doubled.Win = 1;
    doubled.DoubleGame = 1;
    doubled.DoubleSteps = 5;
    doubled.End = coach::HandEnd::kCollected;
    doubled.Payout = 31;
    ASSERT_EQ(history->Append(doubled), HistoryWrite::kWritten);
    coach::HandRecord lost = doubled;
    lost.End = coach::HandEnd::kLost;
    lost.Payout = 0;
    lost.WelcomeDeal = false;
    ASSERT_EQ(history->Append(lost), HistoryWrite::kWritten);
    ASSERT_TRUE(window->Reload());

    const HandTableModel &table = window->Table();
    const int win = ColumnOf(table, "HisCA");
    const int paid = ColumnOf(table, "HisCD");
    const int end = ColumnOf(table, "HisCB");
    const int dealt = ColumnOf(table, "HisC4");
    ASSERT_TRUE(win >= 0 && paid >= 0 && end >= 0 && dealt >= 0);
    EXPECT_EQ(Cell(table, 1, win), "1");
    EXPECT_EQ(Cell(table, 1, paid), "31");
    EXPECT_EQ(Cell(table, 1, end).toStdString(), Text("HisE2"));
    EXPECT_EQ(Cell(table, 0, paid), "0");
    EXPECT_EQ(Cell(table, 0, end).toStdString(), Text("HisE3"));
    EXPECT_EQ(Cell(table, 2, end).toStdString(), Text("HisE0")) << "the hand before paid nothing";
    EXPECT_EQ(Cell(table, 1, dealt), "Q\u2660 10\u2665 J\u2665 5\u2666 3\u2663");
    ASSERT_TRUE(doubled.WelcomeDeal) << "a game's first hand";
    EXPECT_EQ(Cell(table, 1, dealt, Qt::ToolTipRole).toStdString(),
              "412 110 111 205 303\n" + Text("HisWt"));
    EXPECT_EQ(Cell(table, 0, dealt, Qt::ToolTipRole), "412 110 111 205 303");
}

// The charts count hands and chips: every tick of their value axes is a whole number.
TEST_F(HistoryWindowTest, ChartAxesTickOnWholeNumbers) {
    ASSERT_NE(window->CreditChart(), nullptr);
    const auto axes = window->CreditChart()->chart()->axes();
    ASSERT_EQ(axes.size(), 2);
    for (QAbstractAxis *abstract : axes) {
        const auto *axis = qobject_cast<QValueAxis *>(abstract);
        ASSERT_NE(axis, nullptr);
        SCOPED_TRACE(axis->titleText().toStdString());
        EXPECT_EQ(axis->tickType(), QValueAxis::TicksDynamic);
        EXPECT_GE(axis->tickInterval(), 1);
        EXPECT_EQ(axis->tickInterval(), std::round(axis->tickInterval()));
        EXPECT_EQ(axis->tickAnchor(), std::round(axis->tickAnchor()));
        EXPECT_EQ(axis->min(), std::round(axis->min()));
    }
}

// Every final hand's name is written out in full beside its bars, in both packs' lengths.
TEST_F(HistoryWindowTest, HandNamesFitTheirChart) {
    ASSERT_NE(window->HandsChart(), nullptr);
    ShowChartsPage();
    QApplication::processEvents();
    window->HandsChart()->grab(); // lays the chart out
    QStringList shown;
    for (QGraphicsItem *item : window->HandsChart()->scene()->items())
        if (auto *label = dynamic_cast<QGraphicsTextItem *>(item))
            shown << label->toPlainText();
    for (int category = 0; category <= 8; ++category) {
        const QString name = CategoryName(Text, category);
        EXPECT_TRUE(shown.contains(name)) << name.toStdString() << " is not shown in full";
    }
    for (const QString &label : shown)
        EXPECT_FALSE(label.contains(QChar(0x2026))) << label.toStdString();
}

// The window lies wholly on the screen's free area, however small; it is a dialog to a screen
// reader, Tab reaches its filter and its button, and Escape closes it.
TEST_F(HistoryWindowTest, OpensOnTheScreenAndClosesWithEscape) {
    QApplication::processEvents();
    const QRect area = window->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << "window " << window->frameGeometry().width() << "x" << window->frameGeometry().height()
        << " at " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " on "
        << area.width() << "x" << area.height();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.get())->role(), QAccessible::Dialog);
    EXPECT_FALSE(window->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    QApplication::setActiveWindow(window.get());
    std::set<std::string> reached;
    for (int i = 0; i < 8; ++i) {
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window.get(), Qt::Key_Tab);
        if (QApplication::focusWidget())
            reached.insert(QApplication::focusWidget()->metaObject()->className());
    }
    EXPECT_TRUE(reached.count("QComboBox") && reached.count("QPushButton"));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

class EmptyHistoryTest : public HistoryWindowTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        history =
            std::make_unique<SqliteHandHistory>(folder.filePath("history.sqlite3").toStdString());
        Open();
    }
};

// No hands yet: the window says so instead of drawing axes over nothing.
TEST_F(EmptyHistoryTest, SaysThereAreNoHandsYet) {
    ASSERT_NE(window->EmptyState(), nullptr);
    EXPECT_TRUE(window->EmptyState()->isVisible());
    EXPECT_EQ(window->EmptyState()->text().toStdString(), Text("HisNh"));
    EXPECT_FALSE(Text("HisNh").empty());
    EXPECT_EQ(window->CreditChart(), nullptr);
    EXPECT_EQ(window->HandsChart(), nullptr);
    EXPECT_EQ(window->Report().Figures.Hands, 0);
    ASSERT_TRUE(QDir().mkpath(SCREENSHOT_DIR));
    ASSERT_TRUE(window->grab().save(QString(SCREENSHOT_DIR) + "/history-window-empty.png"));

    coach::HandRecord first = GeneratedHand(0);
    ASSERT_EQ(history->Append(first), HistoryWrite::kWritten);
    ASSERT_TRUE(window->Reload());
    WaitForFigures();
    EXPECT_FALSE(window->EmptyState()->isVisible());
    EXPECT_NE(window->CreditChart(), nullptr);
    EXPECT_NE(window->HandsChart(), nullptr);
}

// Thousands of hands: the table reads a page at first and the rest as the view scrolls, the
// pages of a filter hold its hands alone, and the figures summed by the history equal plain
// sums over every row.
TEST(LongHistoryTest, ReadsPagesAndSumsLikeThePlainSums) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SqliteHandHistory history(folder.filePath("history.sqlite3").toStdString());
    constexpr int kHands = 4321;
    ASSERT_TRUE(AppendGeneratedHands(history, kHands)) << history.Detail();
    StoredHands all;
    ASSERT_TRUE(history.ReadNewest(0, all));
    ASSERT_EQ(all.hands.size(), std::size_t{kHands});

    HistoryWindow window(history, Text);
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!window.FiguresShown() && waited.elapsed() < 120000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(window.FiguresShown());

    coach::LifetimeFigures plain;
    std::array<int64_t, 9> rows{};
    int64_t welcomeDeals = 0;
    const coach::HandRecord *best = nullptr;
    for (const coach::HandRecord &hand : all.hands) { // newest first
        ++plain.Hands;
        plain.Staked += hand.Staked;
        plain.Won += hand.Payout;
        plain.Correct += hand.Mistake() ? 0 : 1;
        plain.TotalCost += hand.Cost;
        if (hand.WelcomeDeal)
            ++welcomeDeals;
        else
            ++rows[static_cast<std::size_t>(coach::PayRowOf(hand))];
        if (!best || hand.Category > best->Category ||
            (hand.Category == best->Category && hand.Win >= best->Win))
            best = &hand;
    }
    const coach::HistoryReport &report = window.Report();
    EXPECT_EQ(report.Figures.Hands, plain.Hands);
    EXPECT_EQ(report.Figures.Staked, plain.Staked);
    EXPECT_EQ(report.Figures.Won, plain.Won);
    EXPECT_EQ(report.Figures.Correct, plain.Correct);
    EXPECT_NEAR(report.Figures.TotalCost, plain.TotalCost, 1e-9 * plain.TotalCost);
    ASSERT_GT(welcomeDeals, 0);
    EXPECT_EQ(report.WelcomeDeals, welcomeDeals);
    for (std::size_t row = 0; row < rows.size(); ++row)
        EXPECT_DOUBLE_EQ(report.Observed[row], static_cast<double>(rows[row]) /
                                                   static_cast<double>(kHands - welcomeDeals))
            << row;
    ASSERT_TRUE(report.Figures.Best.has_value());
    EXPECT_EQ(report.Figures.Best->Id, best->Id) << "the oldest of the best hands";
    EXPECT_EQ(report.Unreadable, 0U);
    std::vector<double> credit;
    for (auto hand = all.hands.rbegin(); hand != all.hands.rend(); ++hand)
        if (hand->GameNumber == all.hands.front().GameNumber)
            credit.push_back(hand->CreditAfter);
    EXPECT_EQ(report.CurrentGameCredit, credit);

    // Saved a page at a time, the file is the whole history's CSV, oldest hand first.
    const QString saved = folder.filePath("saved.csv");
    ASSERT_TRUE(window.SaveCsv(saved));
    EXPECT_FALSE(window.SaveCsv(folder.filePath("other.csv"))) << "one save at a time";
    ASSERT_TRUE(SavedWhenTheSaveButtonIsBack(window, saved));
    EXPECT_FALSE(QFile::exists(folder.filePath("other.csv")));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(),
              coach::HistoryCsv({all.hands.rbegin(), all.hands.rend()}));

    HandTableModel &table = window.Table();
    EXPECT_EQ(table.rowCount(), static_cast<int>(HandTableModel::kPageRows))
        << "only the newest page at first";
    window.TableView()->scrollToBottom();
    QApplication::processEvents();
    EXPECT_GT(table.rowCount(), static_cast<int>(HandTableModel::kPageRows))
        << "scrolling down reads the next page";
    while (table.canFetchMore({}))
        table.fetchMore({});
    ASSERT_EQ(table.rowCount(), kHands);
    for (int row = 0; row < kHands; ++row)
        ASSERT_EQ(table.index(row, 0).data().toLongLong(), all.hands[std::size_t(row)].Id) << row;

    // The filters' entries: mistakes only, then final hands by category.
    for (int entry : {1, 2 + 0, 2 + 5, 2 + 8}) {
        window.ChooseFilter(entry);
        while (table.canFetchMore({}))
            table.fetchMore({});
        const auto wanted = std::count_if(all.hands.begin(), all.hands.end(), [&](const auto &h) {
            return entry == 1 ? h.Mistake() : h.Category == entry - 2;
        });
        EXPECT_EQ(table.rowCount(), wanted) << entry;
    }
}

} // namespace
} // namespace quintaro::shell
