#pragma once
// The control model every form uses: positions in twips, &HBBGGRR colours, face-named
// fonts, and handlers that run when the user or the code changes a value.

#include "windows/ui/colors.h"
#include "windows/ui/fonts.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <stdexcept>
#include <vector>

namespace ui {

// The text colour a control shows while disabled: grey when the control itself was disabled,
// its own text colour when only its window was.
QColor disabledTextColor(const QWidget& w, Color fore);

class OptionButton;
class Form;

// A value a control cannot take (a list index outside the list, a check value above 2).
class InvalidPropertyValue : public std::runtime_error {
public:
    explicit InvalidPropertyValue(const QString& what);
};

// Something that holds controls: a form's client area or a frame. Option buttons with the
// same container form one group: selecting one deselects the others.
class Container {
public:
    virtual ~Container();
    virtual QWidget* clientWidget() = 0;
    virtual Form& form() = 0;
    const std::vector<OptionButton*>& optionButtons() const { return m_options; }

private:
    friend class OptionButton;
    std::vector<OptionButton*> m_options;
};

class Control {
public:
    Control(Container& parent, QWidget* widget, const QString& name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return m_name; }
    QWidget* widget() const { return m_widget; }
    Container& container() const { return *m_container; }
    virtual void setContainer(Container& c);

    // Geometry in twips, kept exactly as set.
    double left() const { return m_left; }
    double top() const { return m_top; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void move(double left, double top);
    void move(double left, double top, double width, double height);

    // The control's own visibility setting (true also while its form is hidden).
    bool visible() const;
    void setVisible(bool v);
    bool enabled() const;
    void setEnabled(bool v);

    Color backColor() const { return m_back; }
    Color foreColor() const { return m_fore; }
    void setBackColor(Color c);
    void setForeColor(Color c);

    const FontSpec& font() const { return m_font; }
    void setFont(const FontSpec& f);
    QString fontName() const { return m_font.name; }
    double fontSize() const { return m_font.size; }
    bool fontBold() const { return m_font.bold; }
    void setFontName(const QString& n);
    void setFontSize(double s);
    void setFontBold(bool b);
    void setFontItalic(bool i);
    // Draws the text in the narrow cut of the control's face, whatever face, size and weight
    // it is given later: for captions the layout gives less room than the free face needs.
    bool narrowFace() const { return m_narrow; }
    void setNarrowFace(bool on);

    int tabIndex() const { return m_tabIndex; }
    void setTabIndex(int i) { m_tabIndex = i; }
    void setFocus();

    void zOrderTop();

protected:
    // Applies colours; controls whose widgets use other palette roles override it.
    virtual void applyColors();
    void applyGeometry();
    void setColorsQuietly(Color back, Color fore) { m_back = back; m_fore = fore; }

private:
    Container* m_container;
    QPointer<QWidget> m_widget;
    QString m_name;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    Color m_back = vbButtonFace;
    Color m_fore = vbButtonText;
    FontSpec m_font;
    bool m_narrow = false;
    int m_tabIndex = 0;
};

}  // namespace ui
