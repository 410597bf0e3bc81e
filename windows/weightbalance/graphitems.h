#pragma once
// Drawing elements of the weight-and-balance graph (lines, filled shapes, the takeoff
// marker picture) and the window's vertical scroll bar, on the control model of the forms:
// places in twips relative to their container, colours as &HBBGGRR values.

#include "windows/ui/colors.h"
#include "windows/ui/control.h"
#include "windows/ui/controls.h"

#include <QColor>

class QScrollBar;

namespace wbui {

// A graph element drawn at least at a contrast on its background colour (the graph's, which
// the window gives it): a colour that reads worse is drawn lighter or darker in its own hue,
// as the labels do (ui::Label::setMinimumContrast). The colour set stays as set.
class Readable {
public:
    void setMinimumContrast(double ratio) { m_minimumContrast = ratio; }
    double minimumContrast() const { return m_minimumContrast; }

protected:
    QColor drawn(const ui::Control& self, ui::Color set) const;

private:
    double m_minimumContrast = 0;
};

// A straight line between two points (twips, relative to its container).
class LineItem : public ui::Control, public Readable {
public:
    LineItem(ui::Container& parent, const QString& name);
    // The colour the line is drawn in.
    QColor drawnColor() const { return drawn(*this, m_color); }
    double x1() const { return m_x1; }
    double y1() const { return m_y1; }
    double x2() const { return m_x2; }
    double y2() const { return m_y2; }
    void setPoints(double x1, double y1, double x2, double y2);
    ui::Color borderColor() const { return m_color; }
    void setBorderColor(ui::Color c);
    int borderWidth() const { return m_width; }
    void setBorderWidth(int w);
    bool dotted() const { return m_dotted; }
    void setDotted(bool d);

protected:
    void applyColors() override;

private:
    friend class LineWidget;
    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    ui::Color m_color = 0;
    int m_width = 1;
    bool m_dotted = false;
};

// A circle or an oval filled with one colour, inside its box.
class ShapeItem : public ui::Control, public Readable {
public:
    enum Kind { Circle, Oval };
    ShapeItem(ui::Container& parent, const QString& name, Kind kind);
    // The outline that marks the shape on the graph, and its fill in the fill colour's own hue
    // (which tells the marks apart), lighter or darker as the background needs.
    QColor drawnOutline() const { return drawn(*this, 0x000000); }
    QColor drawnFill() const { return drawn(*this, m_fill); }
    Kind kind() const { return m_kind; }
    ui::Color fillColor() const { return m_fill; }
    void setFillColor(ui::Color c);

protected:
    void applyColors() override;

private:
    friend class ShapeWidget;
    Kind m_kind;
    ui::Color m_fill = 0;
};

// The takeoff marker: a small aircraft seen from above, drawn to fill its box.
class AircraftPicture : public ui::Control, public Readable {
public:
    AircraftPicture(ui::Container& parent, const QString& name);
    // The outline that marks the aircraft on the graph, and its red body, as dark or light a
    // red as the background needs.
    QColor drawnOutline() const { return drawn(*this, ui::rgb(80, 0, 0)); }
    QColor drawnBody() const { return drawn(*this, ui::rgb(230, 30, 30)); }

protected:
    void applyColors() override;
};

// A vertical scroll bar: Value between Min and Max, SmallChange and LargeChange steps;
// setting the value or the maximum so that the value moves runs onChange, and so does the
// user's scrolling.
class VScrollBar : public ui::Control {
public:
    VScrollBar(ui::Container& parent, const QString& name);
    int value() const { return m_value; }
    void setValue(int v);
    int min() const { return m_min; }
    int max() const { return m_max; }
    void setMin(int v);
    void setMax(int v);
    int smallChange() const { return m_small; }
    int largeChange() const { return m_large; }
    void setSmallChange(int v);
    void setLargeChange(int v);
    ui::Handler onChange;

private:
    void show();
    QScrollBar* m_bar;
    int m_value = 0, m_min = 0, m_max = 32767, m_small = 1, m_large = 1;
};

}  // namespace wbui
