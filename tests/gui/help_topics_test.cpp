// The help topics name the program's own menus and buttons: every name a topic sets in bold
// and every menu path it writes ("File > Print") is shown by a window that the topic
// describes, read from the windows as the program creates them.
#include "wb_window_support.h"

#include "windows/airports/frmarptdb.h"
#include "windows/airports/frmdbupdate.h"
#include "windows/reports/formfilesave.h"
#include "windows/reports/formprint.h"
#include "windows/weightbalance/formwbconfig.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/options/formoptions.h"
#include "windows/startup/formhelp1.h"
#include "windows/takeoff/form1t.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace {

// A caption as the user reads it: an ampersand marks the access key, a doubled one stands
// for itself.
QString shown(QString caption)
{
    caption.replace(QLatin1String("&&"), QString(QChar(0x1)));
    caption.remove(QLatin1Char('&'));
    caption.replace(QChar(0x1), QLatin1Char('&'));
    return caption;
}

// What a window shows by name, as the pilot can use it: the captions of its visible buttons,
// options and check boxes that can be clicked, of its visible labels, the entries of its
// visible lists, and its visible menus with their visible entries that can be chosen. A hidden
// button or a greyed menu entry is nothing a topic may offer.
struct Shown {
    std::set<QString> captions;
    std::map<QString, std::set<QString>> menus;
};

void addMenu(Shown& s, const QString& menu, QMenu* m)
{
    for (QAction* a : m->actions()) {
        if (!a->isVisible() || !a->isEnabled() || a->isSeparator()) continue;
        s.captions.insert(shown(a->text()));
        s.menus[menu].insert(shown(a->text()));
        if (a->menu()) addMenu(s, shown(a->text()), a->menu());
    }
}

void addWindow(Shown& s, ui::Form& f)
{
    QWidget* w = f.window();
    for (auto* b : w->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(w) && b->isEnabled()) s.captions.insert(shown(b->text()));
    for (auto* l : w->findChildren<QLabel*>())
        if (l->isVisibleTo(w)) s.captions.insert(l->text());
    for (auto* c : w->findChildren<QComboBox*>())
        if (c->isVisibleTo(w))
            for (int i = 0; i < c->count(); ++i) s.captions.insert(c->itemText(i));
    for (QAction* a : f.menuBar()->actions()) {
        if (!a->isVisible() || !a->isEnabled()) continue;
        s.captions.insert(shown(a->text()));
        if (a->menu()) addMenu(s, shown(a->text()), a->menu());
    }
}

std::string topicSource(int topic)
{
    std::ifstream in(std::string(TAVRIN_SOURCE_DIR) + "/tools/helpfiles/topics/dvbh0" + std::to_string(topic) + ".txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<QString> matches(const QString& text, const QRegularExpression& re, int group)
{
    std::vector<QString> out;
    for (auto it = re.globalMatch(text); it.hasNext();) out.push_back(it.next().captured(group));
    return out;
}

using Window = std::function<ui::Form&()>;
template <class F> Window window() { return [] () -> ui::Form& { return ui::form<F>(); }; }

struct TopicCase {
    const char* name;
    int topic;
    std::vector<Window> windows;      // the windows the topic describes
    std::vector<QString> notCaptions;  // bold words that are no caption
    // Puts the windows where they show what the topic names only for some entries.
    std::function<void()> prepare = [] {};
};

void PrintTo(const TopicCase& c, std::ostream* os) { *os << c.name; }

class HelpTopicNames : public WBWindow, public ::testing::WithParamInterface<TopicCase> {};

TEST_P(HelpTopicNames, AreTheCaptionsOfTheWindowsTheyDescribe)
{
    const TopicCase& c = GetParam();
    start();
    c.prepare();
    Shown shownNames;
    for (const Window& w : c.windows) addWindow(shownNames, w());

    const QString text = QString::fromStdString(topicSource(c.topic));
    ASSERT_FALSE(text.isEmpty());
    const std::vector<QString> bold = matches(text, QRegularExpression(QStringLiteral(R"(\*\*(.+?)\*\*)")), 1);
    EXPECT_FALSE(bold.empty());
    for (const QString& name : bold) {
        if (std::find(c.notCaptions.begin(), c.notCaptions.end(), name) != c.notCaptions.end()) continue;
        EXPECT_TRUE(shownNames.captions.count(name)) << "no window of the topic shows \"" << name.toStdString() << "\"";
    }

    // A menu path: the menu's name, " > ", and the entry's words (capitalised, or "/").
    const QRegularExpression path(QStringLiteral(R"(\b([A-Z][A-Za-z]*) > ((?:[A-Z][A-Za-z]*|/)(?: (?:[A-Z][A-Za-z]*|/))*))"));
    for (auto it = path.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const auto menu = shownNames.menus.find(m.captured(1));
        const bool found = menu != shownNames.menus.end() && menu->second.count(m.captured(2));
        EXPECT_TRUE(found) << "no window of the topic has the menu entry " << m.captured(0).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Topics, HelpTopicNames,
    testing::Values(
        TopicCase{"QuickStart", 1,
                  {window<Form1T>(), window<Form1L>(), window<Form1E>(), window<Form1WB>(), window<FormHelp1>(),
                   window<FormOptions>()},
                  {QStringLiteral("These chart data are not certified flight-manual data: do not use the results "
                                  "for flight.")}},
        // A contaminated runway shows the depth box with its unit, and slush the specific gravity.
        TopicCase{"Takeoff", 2, {window<Form1T>()}, {}, [] { ui::form<Form1T>().runwayList(1).setListIndex(3); }},
        TopicCase{"Landing", 3, {window<Form1L>()}, {}, [] { ui::form<Form1L>().runwayList(1).setListIndex(3); }},
        // A loading out of its limits shows the graph's warning.
        TopicCase{"WeightAndBalance", 4, {window<Form1WB>(), window<FormWBconfig>()}, {},
                  [] {
                      Form1WB& w = ui::form<Form1WB>();
                      w.show();
                      w.TextBOW.setText("9000");
                      w.TextBOWarm.setText("208.1");
                      w.TextSeat1(1).setText("6000");
                      w.TextFuel1.setText("1000");
                      w.TextFuel2.setText("100");
                      w.TextFuel3.setText("200");
                      w.CommandGo1.click();
                      ASSERT_TRUE(w.LabelWarning.visible());
                  }},
        TopicCase{"Printing", 5,
                  {window<FormPrint>(), window<FormFileSave>(), window<Form1T>(), window<Form1L>(), window<Form1E>(),
                   window<Form1WB>()},
                  {}},
        TopicCase{"FileSaving", 6,
                  {window<FormFileSave>(), window<Form1T>(), window<Form1L>(), window<Form1E>(), window<Form1WB>(),
                   window<FormWBconfig>()},
                  {}},
        TopicCase{"AirportDatabase", 7, {window<FrmArptDB>(), window<FrmDbUpdate>(), window<Form1T>(), window<Form1L>()},
                  {}}),
    [](const testing::TestParamInfo<TopicCase>& info) { return std::string(info.param.name); });

}  // namespace
