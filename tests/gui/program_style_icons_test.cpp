// The program's style hands out each standard icon it has read before: what it hands out is
// the icon its own look would read afresh, for the direction the program writes in then.
#include "windows/ui/programstyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>

#include <memory>
#include <string>

namespace {

// What differs between the pictures of two icons, at every size either has and at the sizes a
// dialog draws them, in each mode a button draws them in; "" when nothing does. An icon reads a
// picture whose size is not its named one only when it is drawn, and names its true size from
// then on: the sizes are compared once both are drawn.
std::string differences(const QIcon& kept, const QIcon& fresh)
{
    QList<QSize> sizes = {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128)};
    sizes << kept.availableSizes() << fresh.availableSizes();
    for (const QSize& size : sizes)
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            if (kept.pixmap(size, mode).toImage() != fresh.pixmap(size, mode).toImage())
                return "the pictures of size " + std::to_string(size.width()) + "x" + std::to_string(size.height()) +
                       " differ";
    if (kept.availableSizes() != fresh.availableSizes()) return "the sizes differ";
    return {};
}

class ProgramStyleIcons : public ::testing::Test {
protected:
    void TearDown() override { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    // The icon the program's style hands out, asked again and again, against one the desktop's
    // look reads and draws for the first time.
    void expectAsRead(QStyle::StandardPixmap sp, const QWidget* widget)
    {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        for (int ask = 1; ask <= 2; ++ask)
            EXPECT_EQ(differences(style->standardIcon(sp, nullptr, widget), fusion->standardIcon(sp, nullptr, widget)), "")
                << "icon " << sp << ", asked " << ask << " times, right to left: " << QGuiApplication::isRightToLeft();
    }

    std::unique_ptr<QStyle> style{ui::programStyle()};
};

TEST_F(ProgramStyleIcons, EveryStandardIconIsTheOneReadAfreshInEitherDirection)
{
    QMessageBox box;  // a dialog that asks, and one that does not say who asks
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QGuiApplication::setLayoutDirection(direction);
        for (int sp = QStyle::SP_TitleBarMenuButton; sp <= static_cast<int>(QStyle::SP_TabCloseButton); ++sp) {
            expectAsRead(static_cast<QStyle::StandardPixmap>(sp), nullptr);
            expectAsRead(static_cast<QStyle::StandardPixmap>(sp), &box);
        }
    }
}

}  // namespace
