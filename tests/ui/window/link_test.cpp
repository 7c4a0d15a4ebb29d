#include "tests/ui/window_fixture.h"
#include "ui/window/link_opener.h"

TEST_F(WindowTest, EachLinkComponentOpensTheAddressOncePerClick)
{
    EXPECT_EQ(Find<QLabel>("Label4")->text(), QString::fromLatin1(WebSiteAddress));
    for (const char* name : {"TMSFMXBitmap1", "Label4", "TMSFMXBitmap2", "TMSFMXBitmap4", "TMSFMXBitmap5",
                             "TMSFMXBitmap6", "TMSFMXBitmap3", "Label9"}) {
        opened.clear();
        QWidget* w = Find(name);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(1, 1)); // a corner, away from the picture
        QTest::mouseClick(w, Qt::LeftButton);
        EXPECT_EQ(opened, QStringList(2, QString::fromLatin1(WebSiteAddress))) << name;
    }
}

TEST_F(WindowTest, NothingElseOpensTheAddress)
{
    for (const char* name : {"Label3", "Panel1", "Panel8", "Panel7", "Label2", "RoundRect1", "Rectangle1"})
        QTest::mouseClick(Find(name), Qt::LeftButton, {}, QPoint(2, 2));
    // The gaps of the footer between the image boxes.
    QTest::mouseClick(Find("Panel4"), Qt::LeftButton, {}, QPoint(260, 40));
    QTest::mouseClick(Find("Panel4"), Qt::LeftButton, {}, QPoint(436, 40));
    // A press on one image and a release outside it is no click.
    QWidget* image = Find("TMSFMXBitmap2");
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(500, 5));
    EXPECT_TRUE(opened.isEmpty()) << opened.join(",").toStdString();
}
