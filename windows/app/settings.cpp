// Moving the settings file's 162 lines between the file, the shared state and the windows.
#include "core/appstate.h"
#include "core/atomicfile.h"
#include "core/numbers.h"
#include "core/settingsfile.h"
#include "windows/app/application.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"

#include <filesystem>

namespace {

// Input boxes per case in the file's layout.
constexpr int BoxesPerCase = 15;
constexpr std::int32_t StartupBackColor = 0xB3C8C5;
constexpr int StartupSchemeFont = 10;

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

// Selecting an option by a stored code: code `first` selects a, code `first`+1 selects b,
// code `first`+2 selects c; any other code selects none.
void selectByCode(int code, int first, ui::OptionButton& a, ui::OptionButton& b, ui::OptionButton* c = nullptr)
{
    if (code == first) a.setValue(true);
    else if (code == first + 1) b.setValue(true);
    else if (c && code == first + 2) c->setValue(true);
}

// The code of the selected option, or the old code when neither is selected.
int codeOfSelection(int old, int first, const ui::OptionButton& a, const ui::OptionButton& b)
{
    if (a.value()) return first;
    if (b.value()) return first + 1;
    return old;
}

// The depth and specific-gravity boxes: their number, or, when the box holds no number
// ("0,4", empty), its text, which the load puts back as it was while the number stays.
void loadBoxNumber(const settings::Value& line, double& number, ui::TextBox& box)
{
    if (line.quoted) {
        box.setText(q(line.text));
        return;
    }
    number = line.number;
    box.setText(q(NumText(number)));
}

void saveBoxNumber(settings::Writer& w, double number, const ui::TextBox& box)
{
    const std::string text = s(box.text());
    if (IsOneNumber(text)) w.number(number);
    else w.text(text);
}

}  // namespace

std::string SettingsFilePath()
{
    return (std::filesystem::path(App().AppPath) / settings::FileName).string();
}

void LoadSettings()
{
    const std::string path = SettingsFilePath();
    const auto bytes = ReadFileBytes(path);
    if (!bytes)
        throw settings::Error("The settings file \"" + path + "\" is missing or cannot be read.", 0);
    // The whole file is checked first; nothing is applied from a file that fails.
    const settings::Values v = settings::parse(*bytes, path);
    AppState& st = App();

    st.SettingsFlag = v[1].flag;
    st.ShowAgreement = v[2].flag;
    st.ColumnNo = v[3].integer();
    st.FormInUse = v[4].text;
    st.NightView = v[5].flag;
    st.SchemeFont = st.ShowAgreement ? StartupSchemeFont : v[6].integer();
    st.SchemeForm = v[7].integer();
    st.ColumnBackColor[1] = st.ShowAgreement ? StartupBackColor : static_cast<std::int32_t>(v[8].number);
    st.ColumnForeColor[1] = st.ShowAgreement ? 0 : static_cast<std::int32_t>(v[9].number);
    st.ColumnBackColor[2] = static_cast<std::int32_t>(v[10].number);
    st.ColumnForeColor[2] = static_cast<std::int32_t>(v[11].number);
    st.ColumnBackColor[3] = static_cast<std::int32_t>(v[12].number);
    st.ColumnForeColor[3] = static_cast<std::int32_t>(v[13].number);

    // Lines 18 to 87: the takeoff window (created here, hidden, when it does not exist).
    Form1T& t = ui::form<Form1T>();
    for (int n = 1; n <= 3; ++n)
        for (int k = 1; k <= BoxesPerCase; ++k) t.inputs(n)(k).setText(q(v[17 + (n - 1) * 15 + k].text));
    for (int n = 1; n <= 3; ++n) st.TOFlaps[n] = v[62 + n].integer();
    selectByCode(st.TOFlaps[1], 1, t.OptionFlaps1, t.OptionFlaps2);
    selectByCode(st.TOFlaps[2], 1, t.Option2Flaps1, t.Option2Flaps2);
    selectByCode(st.TOFlaps[3], 1, t.Option3Flaps1, t.Option3Flaps2);
    for (int n = 1; n <= 3; ++n) st.TOIceVanes[n] = v[65 + n].integer();
    selectByCode(st.TOIceVanes[1], 0, t.OptionEAI1, t.OptionEAI2);
    selectByCode(st.TOIceVanes[2], 0, t.Option2EAI1, t.Option2EAI2);
    selectByCode(st.TOIceVanes[3], 0, t.Option3EAI1, t.Option3EAI2);
    for (int n = 1; n <= 3; ++n) st.TOBleed[n] = v[69 + n].integer();
    selectByCode(st.TOBleed[1], 0, t.Option1Bld1, t.Option1Bld2);
    selectByCode(st.TOBleed[2], 0, t.Option2Bld1, t.Option2Bld2);
    selectByCode(st.TOBleed[3], 0, t.Option3Bld1, t.Option3Bld2);
    st.TORwyCond1[1] = v[73].integer();
    t.Combo1.setListIndex(st.TORwyCond1[1]);
    loadBoxNumber(v[74], st.TODepth1, t.TextDepth1);
    st.TORwyCond2[1] = v[75].integer();
    t.Combo2.setListIndex(st.TORwyCond2[1]);
    loadBoxNumber(v[76], st.TODepth2, t.TextDepth2);
    st.TORwyCond3[1] = v[77].integer();
    t.Combo3.setListIndex(st.TORwyCond3[1]);
    loadBoxNumber(v[78], st.TODepth3, t.TextDepth3);
    for (int n = 1; n <= 3; ++n) {
        st.TOUseWeight[n] = v[78 + n].integer();
        t.CheckWeight(n).setValue(st.TOUseWeight[n] == 1 ? 1 : 0);
    }
    t.CheckSID1.setValue(v[82].integer());
    t.CheckObs1.setValue(v[83].integer());
    t.CheckSID2.setValue(v[84].integer());
    t.CheckObs2.setValue(v[85].integer());
    t.CheckSID3.setValue(v[86].integer());
    t.CheckObs3.setValue(v[87].integer());

    // Lines 88 to 145: the landing window.
    Form1L& l = ui::form<Form1L>();
    for (int n = 1; n <= 3; ++n)
        for (int k = 1; k <= BoxesPerCase; ++k) l.inputs(n)(k).setText(q(v[87 + (n - 1) * 15 + k].text));
    for (int n = 1; n <= 3; ++n) st.LandVrefOpt[n] = v[132 + n].integer();
    selectByCode(st.LandVrefOpt[1], 1, l.Option1Vref, l.Option1Vref10);
    selectByCode(st.LandVrefOpt[2], 1, l.Option2Vref, l.Option2Vref10);
    selectByCode(st.LandVrefOpt[3], 1, l.Option3Vref, l.Option3Vref10);
    st.LandAntiIce1 = v[137].integer();
    st.LandAntiIce2 = v[138].integer();
    st.LandAntiIce3 = v[139].integer();
    st.LandRwyCond1[1] = v[140].integer();
    l.Combo1.setListIndex(st.LandRwyCond1[1]);
    loadBoxNumber(v[141], st.LandSpGravity1, l.TextDepth1);
    st.LandRwyCond2[1] = v[142].integer();
    l.Combo2.setListIndex(st.LandRwyCond2[1]);
    loadBoxNumber(v[143], st.LandSpGravity2, l.TextDepth2);
    st.LandRwyCond3[1] = v[144].integer();
    l.Combo3.setListIndex(st.LandRwyCond3[1]);
    loadBoxNumber(v[145], st.LandSpGravity3, l.TextDepth3);

    st.FuelDensity = v[148].number;
    for (int n = 1; n <= 3; ++n) t.TextInfo(n).setText(q(v[148 + n].text));
    for (int n = 1; n <= 3; ++n) l.TextInfo(n).setText(q(v[151 + n].text));

    // Lines 155 to 160: the enroute window. A variable takes a line only when its text is one
    // number; the boxes get the texts exactly as they were saved (after the window's load has
    // filled them from the variables), so a text the window refused is refused again.
    auto number = [&v](int line, double& target) {
        if (IsOneNumber(v[line].text)) target = v[line].number;
    };
    number(155, st.EnrouteAltitude);
    number(156, st.EnrouteOAT);
    number(157, st.EnrouteAltimeter);
    st.EnrouteIceVanes = v[158].integer();
    Form1E& e = ui::form<Form1E>();
    selectByCode(st.EnrouteIceVanes, 0, e.OptionEAI1, e.OptionEAI2);
    for (int k = 1; k <= 3; ++k) e.Text1(k).setText(q(v[154 + k].text));
    st.AirportSearchText = v[159].text;
    number(160, st.EnrouteWeight);
    e.Text1(4).setText(q(v[160].text));

    st.ConfigName = v[161].text;
    ApplyConfig();
    st.SIDGradientPercent = v[162].flag;
    ApplySIDUnits();

    selectByCode(st.LandAntiIce1, 0, l.OptionEAI1, l.OptionEAI2, &l.OptionEAI3);
    selectByCode(st.LandAntiIce2, 0, l.Option2EAI1, l.Option2EAI2, &l.Option2EAI3);
    selectByCode(st.LandAntiIce3, 0, l.Option3EAI1, l.Option3EAI2, &l.Option3EAI3);
    if (st.ColumnNo >= 1 && st.ColumnNo <= 3) st.ColumnIndex = st.ColumnNo - 1;
}

void SaveSettings()
{
    AppState& st = App();
    if (st.ColumnIndex >= 0 && st.ColumnIndex <= 2) st.ColumnNo = st.ColumnIndex + 1;
    Form1T& t = ui::form<Form1T>();
    Form1L& l = ui::form<Form1L>();
    Form1E& e = ui::form<Form1E>();

    settings::Writer w;
    w.boolean(st.SettingsFlag);
    w.boolean(st.ShowAgreement);
    w.integer(st.ColumnNo);
    w.text(st.FormInUse);
    w.boolean(st.NightView);
    w.integer(st.SchemeFont);
    w.integer(st.SchemeForm);
    for (int n = 1; n <= 3; ++n) {
        w.integer(st.ColumnBackColor[n]);
        w.integer(st.ColumnForeColor[n]);
    }
    for (int i = 0; i < 4; ++i) w.integer(0);

    for (int n = 1; n <= 3; ++n)
        for (int k = 1; k <= BoxesPerCase; ++k) w.text(s(t.inputs(n)(k).text()));
    st.TOFlaps[1] = codeOfSelection(st.TOFlaps[1], 1, t.OptionFlaps1, t.OptionFlaps2);
    st.TOFlaps[2] = codeOfSelection(st.TOFlaps[2], 1, t.Option2Flaps1, t.Option2Flaps2);
    st.TOFlaps[3] = codeOfSelection(st.TOFlaps[3], 1, t.Option3Flaps1, t.Option3Flaps2);
    for (int n = 1; n <= 3; ++n) w.integer(st.TOFlaps[n]);
    st.TOIceVanes[1] = codeOfSelection(st.TOIceVanes[1], 0, t.OptionEAI1, t.OptionEAI2);
    st.TOIceVanes[2] = codeOfSelection(st.TOIceVanes[2], 0, t.Option2EAI1, t.Option2EAI2);
    st.TOIceVanes[3] = codeOfSelection(st.TOIceVanes[3], 0, t.Option3EAI1, t.Option3EAI2);
    for (int n = 1; n <= 3; ++n) w.integer(st.TOIceVanes[n]);
    w.text("Bleeds:");
    st.TOBleed[1] = codeOfSelection(st.TOBleed[1], 0, t.Option1Bld1, t.Option1Bld2);
    st.TOBleed[2] = codeOfSelection(st.TOBleed[2], 0, t.Option2Bld1, t.Option2Bld2);
    st.TOBleed[3] = codeOfSelection(st.TOBleed[3], 0, t.Option3Bld1, t.Option3Bld2);
    for (int n = 1; n <= 3; ++n) w.integer(st.TOBleed[n]);
    w.integer(st.TORwyCond1[1]);
    saveBoxNumber(w, st.TODepth1, t.TextDepth1);
    w.integer(st.TORwyCond2[1]);
    saveBoxNumber(w, st.TODepth2, t.TextDepth2);
    w.integer(st.TORwyCond3[1]);
    saveBoxNumber(w, st.TODepth3, t.TextDepth3);
    for (int n = 1; n <= 3; ++n) {
        st.TOUseWeight[n] = t.CheckWeight(n).value() == 1 ? 1 : 0;
        w.integer(st.TOUseWeight[n]);
    }
    for (const ui::CheckBox* c : {&t.CheckSID1, &t.CheckObs1, &t.CheckSID2, &t.CheckObs2, &t.CheckSID3, &t.CheckObs3})
        w.integer(c->value() == 1 ? 1 : 0);

    for (int n = 1; n <= 3; ++n)
        for (int k = 1; k <= BoxesPerCase; ++k) w.text(s(l.inputs(n)(k).text()));
    st.LandVrefOpt[1] = codeOfSelection(st.LandVrefOpt[1], 1, l.Option1Vref, l.Option1Vref10);
    st.LandVrefOpt[2] = codeOfSelection(st.LandVrefOpt[2], 1, l.Option2Vref, l.Option2Vref10);
    st.LandVrefOpt[3] = codeOfSelection(st.LandVrefOpt[3], 1, l.Option3Vref, l.Option3Vref10);
    for (int n = 1; n <= 3; ++n) w.integer(st.LandVrefOpt[n]);
    w.text("Landing EAI");
    w.integer(st.LandAntiIce1);
    w.integer(st.LandAntiIce2);
    w.integer(st.LandAntiIce3);
    w.integer(st.LandRwyCond1[1]);
    saveBoxNumber(w, st.LandSpGravity1, l.TextDepth1);
    w.integer(st.LandRwyCond2[1]);
    saveBoxNumber(w, st.LandSpGravity2, l.TextDepth2);
    w.integer(st.LandRwyCond3[1]);
    saveBoxNumber(w, st.LandSpGravity3, l.TextDepth3);
    w.integer(st.NumSeats);
    w.integer(st.NumBaggs);
    w.number(st.FuelDensity);
    for (int n = 1; n <= 3; ++n) w.text(s(t.TextInfo(n).text()));
    for (int n = 1; n <= 3; ++n) w.text(s(l.TextInfo(n).text()));
    for (int k = 1; k <= 3; ++k) w.text(s(e.Text1(k).text()));
    st.EnrouteIceVanes = codeOfSelection(st.EnrouteIceVanes, 0, e.OptionEAI1, e.OptionEAI2);
    w.integer(st.EnrouteIceVanes);
    w.text(st.AirportSearchText);
    w.text(s(e.Text1(4).text()));
    w.text(st.ConfigName);
    w.boolean(st.SIDGradientPercent);

    WriteFileAtomically(SettingsFilePath(), w.bytes());
}
