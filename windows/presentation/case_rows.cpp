#include "windows/presentation/case_rows.h"

#include <cstdint>

namespace presentation {

namespace {

// Where the rows of a frame go: the first row's label at (left, top), each row `step` below
// the one before, the box `gap` right of its label.
struct RowPlaces {
    double left, top, labelWidth, gap, step;
};

// The room an inner frame leaves below its last row, twips.
constexpr double RoomBelowRows = 30;

// The rows of the inner frames: labels from the frame's left edge, one row step apart.
RowPlaces innerPlaces(const LayoutParams& p, item::Frame frame)
{
    switch (frame) {
    case item::Frame::Airport: return {50, 220, double(p.MyLwidth), 0, double(p.Delta)};
    case item::Frame::Weather: return {50, 220, double(p.MyLwidth), 20, double(p.Delta)};
    // The obstacle and SID captions are longer: their labels are 800 wider.
    case item::Frame::ObstacleSid:
        return {50, 220, double(static_cast<std::int16_t>(p.MyLwidth + 800)), 0, double(p.Delta)};
    case item::Frame::Case: break;
    }
    return {};
}

RowPlaces placesIn(const CaseControls& c, const LayoutParams& p, item::Frame frame)
{
    if (frame != item::Frame::Case) return innerPlaces(p, frame);
    // Below the Obstacle/SID frame, one right under the other.
    const ui::Frame& sid = *c.sidFrame;
    return {sid.left() + 50, sid.top() + sid.height() + 100, double(p.MyLwidth), 20, double(p.MyBoxHeight)};
}

int rowsIn(item::Frame frame)
{
    int rows = 0;
    for (int k = 1; k <= RowCount; ++k) rows += frameOfRow(k) == frame;
    return rows;
}

}  // namespace

item::Frame frameOfRow(int number)
{
    return number >= 1 && number <= item::Count ? item::traitsOf(item::fromNumber(number)).frame : item::Frame::Case;
}

int slotOfRow(int number)
{
    int slot = 0;
    for (int k = 1; k < number; ++k) slot += frameOfRow(k) == frameOfRow(number);
    return slot;
}

int firstRowOf(item::Group group)
{
    for (const item::Traits& t : item::Table)
        if (t.group == group) return t.id;
    return 0;
}

ui::Container& holderOf(const CaseControls& c, item::Frame frame)
{
    switch (frame) {
    case item::Frame::Airport: return *c.airportFrame;
    case item::Frame::Weather: return *c.weatherFrame;
    case item::Frame::ObstacleSid: return *c.sidFrame;
    case item::Frame::Case: break;
    }
    return *c.caseFrame;
}

ui::CheckBox* tickOf(const CaseControls& c, item::Group group)
{
    switch (group) {
    case item::Group::Sid: return c.sidCheck;
    case item::Group::Obstacle: return c.obstacleCheck;
    case item::Group::None:
    case item::Group::RunwayExtension: break;
    }
    return nullptr;
}

std::vector<ui::Control*> rowTabOrder(const CaseControls& c)
{
    std::vector<ui::Control*> order;
    for (int place = 1; place <= RowCount; ++place) {
        const int k = place <= item::Count ? item::atRoutePlace(place) : place;
        if (k <= item::Count) {
            const item::Group g = item::traitsOf(item::fromNumber(k)).group;
            if (ui::CheckBox* tick = tickOf(c, g); tick && firstRowOf(g) == k) order.push_back(tick);
        }
        order.push_back(&(*c.boxes)(k));
    }
    return order;
}

double heightForRows(item::Frame frame, const LayoutParams& p)
{
    if (frame == item::Frame::Case) return 0;
    const RowPlaces at = innerPlaces(p, frame);
    return at.top + rowsIn(frame) * at.step + RoomBelowRows;
}

void layoutRows(const CaseControls& c, const LayoutParams& p)
{
    for (int k = 1; k <= RowCount; ++k) {
        const RowPlaces at = placesIn(c, p, frameOfRow(k));
        ui::Label& l = (*c.labels)(k);
        ui::TextBox& b = (*c.boxes)(k);
        l.setLeft(at.left);
        l.setTop(at.top + slotOfRow(k) * at.step);
        // The "Use" box and Go follow the weight's box: its label is narrower.
        l.setWidth(k == item::Weight ? p.MyLwidth * 0.6 : at.labelWidth);
        l.setHeight(p.MyBoxHeight);
        b.setLeft(l.left() + l.width() + at.gap);
        b.setTop(l.top());
        b.setWidth(p.MyTwidth);
        b.setHeight(p.MyBoxHeight);
    }
}

}  // namespace presentation
