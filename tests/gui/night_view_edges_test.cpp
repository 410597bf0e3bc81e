// In night view and on every colour swatch, every input box of the takeoff and landing windows
// shows where the pilot types (its edge, or its field, stands out from what surrounds it, as
// drawn on the screen), every label of the case reads on what it is drawn on, and every frame
// of the window shows its own background, also once the window has been resized.
#include "options_support.h"

#include "windows/ui/colors.h"
#include "windows/ui/controls.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <string>

namespace {

struct EdgeRow {
    const char* name;
    const char* window;  // "Takeoff" or "Landing"
    bool nightView;      // else every swatch in turn
};

void PrintTo(const EdgeRow& r, std::ostream* os) { *os << r.name; }

class BoxEdges : public OptionsTest, public ::testing::WithParamInterface<EdgeRow> {
protected:
    cases::CaseForm& shown()
    {
        cases::CaseForm& f = std::string(GetParam().window) == "Landing" ? static_cast<cases::CaseForm&>(landing())
                                                                          : static_cast<cases::CaseForm&>(takeoff());
        f.show();
        return f;
    }

    // Every box of case 1 on the screen; the labels of its rows and the depth box's unit.
    void expectEveryBoxAndLabelSeen(cases::CaseForm& f)
    {
        QWidget* window = f.window();
        const QImage image = window->grab().toImage();
        const QColor caseBack = ui::toQColor(f.caseFrame(1).backColor());
        for (int k = 1; k <= item::Count; ++k) {
            ui::TextBox& box = f.inputs(1)(k);
            QWidget* w = box.widget();
            if (!w->isVisibleTo(window)) continue;
            const QPoint at = w->mapTo(window, QPoint(0, w->height() / 2));
            const QColor edge = image.pixelColor(at);
            const QColor field = image.pixelColor(at + QPoint(w->width() - 4, 0));
            const QColor outside = image.pixelColor(at - QPoint(2, 0));
            EXPECT_TRUE(ui::contrastRatio(edge, outside) >= 1.5 || ui::contrastRatio(field, outside) >= 1.5)
                << box.name().toStdString() << "(" << k << "): edge " << edge.name().toStdString() << ", field "
                << field.name().toStdString() << ", beside it " << outside.name().toStdString();
            expectReads(f.labels(1)(k), caseBack);
        }
        // The airport line's prompt, greyed, still reads on the line's field: some pixel of it
        // stands out at 3:1.
        ui::TextBox& line = f.TextInfo(1);
        line.setText(QStringLiteral("Airport Name, Location"));
        QWidget* lineWidget = line.widget();
        const QImage drawnLine = lineWidget->grab().toImage();
        const QColor lineField = drawnLine.pixelColor(drawnLine.width() - 5, drawnLine.height() / 2);
        double best = 0;
        for (int y = 3; y < drawnLine.height() - 3; ++y)
            for (int x = 3; x < drawnLine.width() - 3; ++x)
                best = std::max(best, ui::contrastRatio(drawnLine.pixelColor(x, y), lineField));
        EXPECT_GE(best, 3.0) << "the airport line's prompt on " << lineField.name().toStdString();
        // Every other label the case holds, as the window lists its controls: a unit or a
        // caption drawn on the case's frames reads there too.
        for (ui::Control* c : f.controls()) {
            const auto* label = dynamic_cast<const ui::Label*>(c);
            if (label && label->transparent() && inside(*label, f.caseFrame(1))) expectReads(*label, caseBack);
        }
    }

    // Where no child covers it, a frame shows its background colour in the window's image: a
    // pixel a few in from its edges on each side, clear of its border and caption.
    static void expectFramesFilled(cases::CaseForm& f)
    {
        QWidget* window = f.window();
        const QImage image = window->grab().toImage();
        int seen = 0;
        for (ui::Control* c : f.controls()) {
            auto* frame = dynamic_cast<ui::Frame*>(c);
            QWidget* w = frame ? frame->widget() : nullptr;
            if (!w || !w->isVisibleTo(window) || w->width() < 12 || w->height() < 40) continue;
            const QColor back = ui::toQColor(frame->backColor());
            for (const QPoint inner : {QPoint(4, w->height() / 2), QPoint(w->width() - 5, w->height() / 2),
                                       QPoint(w->width() / 2, w->height() - 5)}) {
                if (w->childAt(inner)) continue;
                const QPoint at = w->mapTo(window, inner);
                if (!image.rect().contains(at)) continue;
                ++seen;
                EXPECT_EQ(image.pixelColor(at).name().toStdString(), back.name().toStdString())
                    << frame->name().toStdString() << " at " << inner.x() << "," << inner.y();
            }
        }
        EXPECT_GT(seen, 0);
    }

    static bool inside(const ui::Control& c, const ui::Control& frame)
    {
        for (const auto* p = dynamic_cast<const ui::Control*>(&c.container()); p;
             p = dynamic_cast<const ui::Control*>(&p->container()))
            if (p == &frame) return true;
        return false;
    }

    // A label's text on what it is drawn on: its own background, or the case's where it lets
    // that through.
    static void expectReads(const ui::Label& label, const QColor& caseBack)
    {
        const QColor under = label.transparent() ? caseBack : ui::toQColor(label.backColor());
        EXPECT_GE(ui::contrastRatio(ui::toQColor(label.foreColor()), under), 3.0)
            << label.name().toStdString() << " \"" << label.caption().toStdString() << "\"";
    }
};

TEST_P(BoxEdges, EveryBoxShowsWhereThePilotTypes)
{
    const EdgeRow& row = GetParam();
    App().FormInUse = row.window;
    cases::CaseForm& f = shown();
    if (row.nightView) {
        FormOptions::doCommandInvertBlack();
        expectEveryBoxAndLabelSeen(f);
        expectFramesFilled(f);
        f.window()->resize(f.window()->width() + 37, f.window()->height() + 23);
        expectFramesFilled(f);
        return;
    }
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE("swatch " + std::to_string(n));
        FormOptions& d = openFrom(row.window);
        d.Picture(n).click();
        d.CommandSave.click();
        expectEveryBoxAndLabelSeen(f);
        expectFramesFilled(f);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, BoxEdges,
                         ::testing::Values(EdgeRow{"takeoff_in_night_view", "Takeoff", true},
                                           EdgeRow{"landing_in_night_view", "Landing", true},
                                           EdgeRow{"takeoff_on_every_swatch", "Takeoff", false},
                                           EdgeRow{"landing_on_every_swatch", "Landing", false}),
                         [](const ::testing::TestParamInfo<EdgeRow>& i) { return std::string(i.param.name); });

}  // namespace
