// A control's palette left as it is where the one built equals it: after any sequence of what
// recolours a window (its frame's colour set and taken off, the desktop's palette changed, a
// control or its window disabled, a colour there and back), the widget shows the colours a
// widget given every palette anew shows, in every group and role, with the same roles its own.
#include "windows/ui/control.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A window, a frame in it and a control in the frame; the control's palette is built as a
// control builds it, from its own, with its background and text set.
struct Tree {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget* frame = new QWidget(window.get());
    QWidget* control = new QWidget(frame);
};

QPalette built(const QWidget& w, const QColor& back, const QColor& text)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Disabled, QPalette::WindowText, w.isEnabled() ? text : QColor(128, 128, 128));
    return p;
}

std::string differences(const QWidget& always, const QWidget& skipping)
{
    std::string out;
    const QPalette& a = always.palette();
    const QPalette& s = skipping.palette();
    if (a.resolveMask() != s.resolveMask()) out += " resolve mask;";
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            if (r != QPalette::NoRole && a.brush(group, r) != s.brush(group, r))
                out += " group " + std::to_string(group) + " role " + std::to_string(role) + ": " +
                       a.color(group, r).name().toStdString() + " and " + s.color(group, r).name().toStdString() + ";";
        }
    if (always.testAttribute(Qt::WA_SetPalette) != skipping.testAttribute(Qt::WA_SetPalette)) out += " own palette;";
    return out;
}

struct Step {
    const char* name;
    std::function<void(Tree&)> onBoth;  // done to both trees alike
    bool desktop = false;               // done once, to the desktop
};

TEST(PaletteWhereChanged, ShowsWhatSettingEveryPaletteShowsAfterEverySequence)
{
    const QPalette desktopPalette = QApplication::palette();

    QColor back(Qt::white), text(Qt::black);
    const std::vector<Step> steps = {
        {"frame coloured navy", [](Tree& t) {
             QPalette p = t.frame->palette();
             p.setColor(QPalette::Window, QColor(0, 0, 128));
             p.setColor(QPalette::Base, QColor(0, 0, 128));
             t.frame->setPalette(p);
         }},
        {"frame's colour taken off", [](Tree& t) { t.frame->setPalette(QPalette()); }},
        {"frame's text yellow", [](Tree& t) {
             QPalette p = t.frame->palette();
             p.setColor(QPalette::Text, Qt::yellow);
             p.setColor(QPalette::Highlight, Qt::red);
             t.frame->setPalette(p);
         }},
        {"control disabled", [](Tree& t) { t.control->setEnabled(false); }},
        {"control enabled", [](Tree& t) { t.control->setEnabled(true); }},
        {"window disabled", [](Tree& t) { t.window->setEnabled(false); }},
        {"window enabled", [](Tree& t) { t.window->setEnabled(true); }},
        {"control's own palette taken off", [](Tree& t) { t.control->setPalette(QPalette()); }},
        {"desktop palette dark", [](Tree&) {
             QPalette dark(QColor(40, 40, 40));
             dark.setColor(QPalette::Base, QColor(20, 20, 20));
             QApplication::setPalette(dark);
         }, true},
        // The desktop's colours the control's own: its palette set then changes none of them.
        {"desktop palette the control's", [](Tree&) {
             QPalette same = QApplication::palette();
             same.setColor(QPalette::Window, Qt::white);
             same.setColor(QPalette::WindowText, Qt::black);
             QApplication::setPalette(same);
         }, true},
        {"desktop palette back", [desktopPalette](Tree&) { QApplication::setPalette(desktopPalette); }, true},
    };
    const std::vector<std::pair<QColor, QColor>> colours = {
        {Qt::white, Qt::black}, {QColor(0, 0, 128), Qt::white}, {Qt::black, QColor(255, 255, 0)}, {Qt::white, Qt::black}};

    // Every ordered pair of steps, each with the control recoloured before and after, through
    // every colour and back to the first.
    for (std::size_t i = 0; i < steps.size(); ++i)
        for (std::size_t j = 0; j < steps.size(); ++j) {
            Tree always, skipping;
            always.window->show();
            skipping.window->show();
            auto colour = [&](const QColor& b, const QColor& f) {
                back = b;
                text = f;
                always.control->setPalette(built(*always.control, back, text));
                ui::setPaletteWhereChanged(*skipping.control, built(*skipping.control, back, text));
            };
            auto step = [&](const Step& s) {
                if (s.desktop) s.onBoth(always);
                else {
                    s.onBoth(always);
                    s.onBoth(skipping);
                }
                QApplication::processEvents();
            };
            colour(Qt::white, Qt::black);
            auto expectSame = [&](const std::string& after) {
                const std::string seen = differences(*always.control, *skipping.control);
                ASSERT_TRUE(seen.empty()) << steps[i].name << ", then " << steps[j].name << ", " << after << ":" << seen;
                const std::string frames = differences(*always.frame, *skipping.frame);
                ASSERT_TRUE(frames.empty()) << "frame:" << frames;
            };
            for (const Step* s : {&steps[i], &steps[j]}) {
                step(*s);
                expectSame(std::string("just after ") + s->name);
                for (const auto& [b, f] : colours) {
                    colour(b, f);
                    colour(b, f);
                    expectSame("in " + b.name().toStdString());
                }
            }
            QApplication::setPalette(desktopPalette);
        }
}

}  // namespace
