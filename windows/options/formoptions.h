#pragma once
// The display options dialog: the colour pair of the shown case (fifteen swatches), the font
// size and weight of the case windows, and the switch between night view and day view. Its
// form also carries the colouring routines the takeoff and landing windows call without
// opening it; those are static, so calling them neither creates nor loads the dialog.

#include "core/display_scheme.h"
#include "windows/cases/casewindows.h"
#include "windows/options/swatch.h"
#include "windows/ui/controls.h"
#include "windows/ui/form.h"

#include <QObject>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class FormOptions : public ui::Form {
public:
    FormOptions();
    ~FormOptions() override;

    // Opening steps: the saved pair and codes, the presets of the options, the swatches.
    void Form_Load() override;
    // Only the dialog's buttons close it; a close asked for by the desktop is refused.
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    // The dialog is never minimised: its opener waits, disabled, for its buttons, and a
    // minimised dialog would leave the pilot with no window to use. A desktop that minimises
    // it anyway has it shown again at once.
    void Form_StateChange(int previousState) override;

    // ---- Colouring routines of the two case windows (no dialog needed).
    // Copies the takeoff window's case-panel colours of the shown case into the pending pair.
    void SaveColorsBeforeNite();
    // Day-view base colours on every case of both windows.
    static void doCommandCancelInvertBlack();
    // Night view (white on black) on every case of both windows; the input rows of the
    // takeoff window when FormInUse is "Takeoff", of the landing window otherwise.
    static void doCommandInvertBlack();
    // Exchange of background and text colour on the takeoff window's input rows and case 1.
    static void doCommandInvert();

    // ---- Handlers
    void CommandSave_Click();
    void CommandCancel_Click();
    void CommandInvert_Click();        // "Night View"
    void CommandCancelInvert_Click();  // "Day View"
    void SizeOption_Click(scheme::Size size);
    void OrientationOption_Click(scheme::FormOrientation orientation);
    void Picture_Click(int n);

    // ---- Controls, in design order
    ui::Label Label4{*this, "Label4", "Form Options"};
    ui::Frame FrameFonts{*this, "FrameFonts"};
    ui::Label Label3{FrameFonts, "Label3", "Form Fonts"};
    ui::OptionButton OptionOriginal{FrameFonts, "OptionOriginal", "Original"};
    ui::OptionButton OptionSmall{FrameFonts, "OptionSmall", "Small"};
    ui::OptionButton OptionMedium{FrameFonts, "OptionMedium", "Medium"};
    ui::OptionButton OptionLarge{FrameFonts, "OptionLarge", "Large"};
    ui::Frame Frame2{FrameFonts, "Frame2"};
    ui::OptionButton OptionRegular{Frame2, "OptionRegular", "Regular"};
    ui::OptionButton OptionBold{Frame2, "OptionBold", "Bold"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label1{Frame1, "Label1", "Form Orientation"};
    ui::OptionButton OptionLandscape{Frame1, "OptionLandscape", "Lanscape"};
    ui::OptionButton OptionPortrait{Frame1, "OptionPortrait", "Portrait"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::Label Label2{Frame3, "Label2", "Form Background Color"};
    ui::CommandButton CommandInvert{Frame3, "CommandInvert", "&Night View"};
    ui::CommandButton CommandCancelInvert{Frame3, "CommandCancelInvert", "&Day View"};
    ui::CommandButton CommandSave{*this, "CommandSave", "&Save"};
    ui::CommandButton CommandCancel{*this, "CommandCancel", "&Cancel"};
    options::Swatch& Picture(int n);  // Picture1 .. Picture15

    // ---- Form-level variables
    int XX = 0, YY = 0;         // press point, twips relative to the pressed surface
    bool Dn = false;            // a drag is under way
    ui::Color TempPozadina = 0;  // pending background colour of the shown case
    ui::Color TempPrednja = 0;   // pending text colour of the shown case
    ui::Color DumColor = 0;      // opener's case panel at opening: background
    ui::Color DumForeColor = 0;  // and text colour
    scheme::FormOrientation DumSchemeForm{};
    scheme::FontScheme DumSchemeFont = scheme::Original;
    bool ColorChanged = false;
    ui::Color Color01 = 0, Color02 = 0, Color03 = 0, Color04 = 0, Color05 = 0, Color06 = 0, Color07 = 0,
              Color08 = 0, Color09 = 0, Color10 = 0, Color11 = 0, Color12 = 0, Color13 = 0, Color14 = 0,
              Color15 = 0;

    // The swatch's background and text colour (the variables it stands for).
    ui::Color swatchBack(int n) const;
    ui::Color swatchFore(int n) const;
    // A colour of the swatches by name ("Light Yellow"); every swatch is named by its two.
    QString colourName(ui::Color c) const;
    void nameSwatches();
    // The dialog's mouse pointer: 1 arrow, 5 the four-headed size pointer.
    int mousePointer() const { return m_mousePointer; }
    // The controls that take the keyboard focus, in tab order.
    const std::vector<ui::Control*>& tabOrder() const { return m_tabOrder; }

    // Drag to move: press, move and release on a drag surface, x and y in twips.
    void Drag_MouseDown(double x, double y);
    void Drag_MouseMove(double x, double y);
    void Drag_MouseUp();

private:
    // The four size options with the size each chooses.
    struct SizeOption {
        ui::OptionButton* option;
        scheme::Size size;
    };
    std::array<SizeOption, 4> sizeOptions();
    void enableOpener();
    void closeDialog();
    void setMousePointer(int code);
    void moveToFrontOfTabOrder(ui::Control* c);
    void applyTabOrder();
    // The colours the first swatch preview found on the shown case of both case windows, for
    // Cancel to give back.
    struct PreviewedColours {
        int column = 0;
        std::vector<cases::ColourPair> takeoff;
        std::vector<cases::ColourPair> landing;
    };
    std::optional<PreviewedColours> m_beforePreview;
    std::array<std::unique_ptr<options::Swatch>, 16> m_pictures;
    std::vector<ui::Control*> m_tabOrder;
    std::unique_ptr<QObject> m_dragFilter;
    int m_mousePointer = 0;
};

// Installs the dialog and its colouring routines where the case windows and the main windows
// look for them, and the settings save; called at start-up before any window loads.
void InstallDisplayOptions();
