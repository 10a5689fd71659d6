// The start's word of saves cut off, in the real message box: a box breaks a
// line after a hyphen where it must, and a hidden file's name broken there
// cannot be read off the box. Each name stays whole on one line.
#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "files/cut_off_saves.h"
#include "window_fixture.h"

namespace tarnwick::test {
namespace {

// The lines `text` takes in a box of `width` pixels with `font`, laid out as
// the box's label lays out its text.
std::vector<QString> linesAt(const QString& text, const QFont& font, int width) {
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setPlainText(text);
    document.setTextWidth(width);
    (void)document.size();  // lays it out
    std::vector<QString> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (int at = 0; at < block.layout()->lineCount(); ++at) {
            const QTextLine line = block.layout()->lineAt(at);
            lines.push_back(block.text().mid(line.textStart(), line.textLength()));
        }
    return lines;
}

using CutOffSavesBox = WindowTest;

// Every way the word names a hidden file, at the width the box gives its
// text and at every narrower one down to the widest name: each name is whole
// on one of the lines.
TEST_F(CutOffSavesBox, NoHiddenNameIsBrokenAcrossLines) {
    const std::vector<std::string> names = {".tarnwick-kept-Ab3Cx9", ".tarnwick-kept-Zz9Yy8", ".tarnwick-Qq1Ww2",
                                            ".tarnwick-kept-Ee3Rr4", ".tarnwick-Tt5Yy6"};
    CutOffSaves saves;
    saves.hidden = {{"castle-and-moat.bmp", names[0]}, {"", names[1]}};
    saves.unsettled = {{{"castle-and-moat.bmp", names[2], false},
                        {"castle-and-moat.bmp", names[3], true},
                        {"castle-and-moat.maze", names[4], false}}};
    saves.lost = {"castle-and-moat.bmp"};
    const std::string word = cutOffSavesMessage(saves);

    QString shown;
    QFont font;
    int width = 0;
    QTimer::singleShot(10, &platform.window(), [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        shown = label->text();
        font = label->font();
        width = label->contentsRect().width();
        box->button(QMessageBox::Ok)->click();
    });
    platform.messageBox(word);
    ASSERT_EQ(shown.toStdString(), word);
    ASSERT_GT(width, 0);

    int narrowest = 0;
    for (const std::string& name : names)
        narrowest = std::max(narrowest, QFontMetrics(font).horizontalAdvance(QString::fromStdString(name)) + 1);
    for (int w = width; w >= narrowest; w -= 3) {
        const std::vector<QString> lines = linesAt(shown, font, w);
        for (const std::string& name : names) {
            bool whole = false;
            for (const QString& line : lines) whole = whole || line.contains(QString::fromStdString(name));
            EXPECT_TRUE(whole) << name << " broken at " << w << " pixels";
        }
    }
    // The same names inside running text are broken at some of these widths:
    // the layout is the one that breaks at hyphens.
    bool brokenInRunningText = false;
    for (int w = width; w >= narrowest; w -= 3) {
        const QString running = "The earlier picture is in " + QString::fromStdString(names[3]) + " now.";
        bool whole = false;
        for (const QString& line : linesAt(running, font, w)) whole = whole || line.contains(names[3].c_str());
        brokenInRunningText = brokenInRunningText || !whole;
    }
    EXPECT_TRUE(brokenInRunningText);
}

}  // namespace
}  // namespace tarnwick::test
