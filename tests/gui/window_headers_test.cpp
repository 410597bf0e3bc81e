// The headers a pilot reads across the top of each case and enroute window, and at the top of
// their result boxes, are one text whoever writes them: the start (which loads the settings),
// the paging of the case windows, a Clear.
#include "main_windows_support.h"
#include "wb_window_support.h"

#include "core/identline.h"

#include <functional>
#include <string>

namespace {

struct HeaderRow {
    const char* name;
    MainWindow window;
};

void PrintTo(const HeaderRow& r, std::ostream* os) { *os << r.name; }

class WindowHeaders : public WBWindow, public ::testing::WithParamInterface<HeaderRow> {
protected:
    void SetUp() override
    {
        WBWindow::SetUp();
        writeCabin({});
    }

    // The identification line and the first result box of case `n` (the enroute window's own).
    static QString identOf(MainWindow w, int n)
    {
        if (w == MainWindow::Enroute) return ui::form<Form1E>().LabelIdent1.caption();
        return caseForm(w).identLabel(n).caption();
    }
    static QString resultOf(MainWindow w, int n)
    {
        if (w == MainWindow::Enroute) return ui::form<Form1E>().TextOutputA.text();
        return caseForm(w).resultBoxA(n).text();
    }
    static cases::CaseForm& caseForm(MainWindow w)
    {
        return w == MainWindow::Takeoff ? static_cast<cases::CaseForm&>(ui::form<Form1T>())
                                        : static_cast<cases::CaseForm&>(ui::form<Form1L>());
    }
};

TEST_P(WindowHeaders, AreTheSameAtTheStartAfterPagingAndAfterClear)
{
    const MainWindow w = GetParam().window;
    start();
    const QString ident = QString::fromStdString(IdentLine(App().AircraftIdent, App().AircraftModel));
    const int cases = w == MainWindow::Enroute ? 1 : 3;
    QString header[4];
    for (int n = 1; n <= cases; ++n) {
        EXPECT_EQ(identOf(w, n), ident) << "case " << n << " at the start";
        header[n] = resultOf(w, n);
    }
    mainWindow(w).show();
    if (w != MainWindow::Enroute) {
        cases::CaseForm& f = caseForm(w);
        App().ColumnNo = 1;
        App().ColumnIndex = 0;
        f.nextButton(1).click();
        f.nextButton(2).click();
        f.previousButton(3).click();
        f.previousButton(2).click();
        for (int n = 1; n <= cases; ++n) EXPECT_EQ(identOf(w, n), ident) << "case " << n << " after >> and <<";
    }
    for (int n = 1; n <= cases; ++n) {
        if (w == MainWindow::Enroute) ui::form<Form1E>().CommandClear1.click();
        else caseForm(w).clearButton(n).click();
        EXPECT_EQ(resultOf(w, n).toStdString(), header[n].toStdString()) << "case " << n << " after Clear";
        EXPECT_EQ(identOf(w, n), ident) << "case " << n << " after Clear";
    }
}

const HeaderRow headerRows[] = {
    {"takeoff", MainWindow::Takeoff},
    {"landing", MainWindow::Landing},
    {"enroute", MainWindow::Enroute},
};

INSTANTIATE_TEST_SUITE_P(Windows, WindowHeaders, ::testing::ValuesIn(headerRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
