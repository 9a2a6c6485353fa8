// The window in one language leaves nothing of the other, offscreen over the real window: a
// walk over every visible widget, menu item, tool tip, status tip and window title, idle, in the
// display-style dialog, in a paused run with its rewrite dialogs and the time machine's box, and
// after a run. In English no text may hold Japanese, in Japanese no text may be English, but for
// the texts the window is given in one language only, each listed below with the reason. And a
// switch while a run is paused keeps the clock's count and the effective address in view.
#include "support/TestSupport.h"

#include "QtTestApp.h"
#include "QtWindowFixture.h"

#include "dialogs/TEffAdrCntForm.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtFormView.h"
#include "ui/TMainForm.h"
#include "ui/TTMCtrlBoxForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace orvanta {
namespace {

// LD with a label and an index register, so the effective-address window has a label to show.
const std::vector<std::u16string> kProgram{
    u"MAIN\tSTART", u"\tLAD\tGR2,1", u"\tLD\tGR1,DATA,GR2", u"L\tSUBA\tGR1,GR2",
    u"\tJNZ\tL",    u"\tRET",        u"DATA\tDC\t3,4",      u"\tEND"};

/// Kana, kanji, the ideographic blank and punctuation, full-width forms.
bool HasJapanese(const QString &text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) ||
            (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

/// A word with a small letter: English, where register names, hexadecimal values and the
/// machine's flags are capitals and digits.
bool HasEnglishWord(const QString &text) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]*[a-z][A-Za-z]*"));
    return !HasJapanese(text) && word.match(text).hasMatch();
}

/// What the learner may see in the other language's window: a text (its "&" ignored, as a
/// tooltip made of a menu's text drops it), a pattern, or every line a component shows.
struct Allowed {
    enum class Kind { Text, Pattern, Component };
    Kind kind;
    const char16_t *value;
};
constexpr Allowed Text(const char16_t *text) {
    return {Allowed::Kind::Text, text};
}
constexpr Allowed Pattern(const char16_t *pattern) {
    return {Allowed::Kind::Pattern, pattern};
}
constexpr Allowed Component(const char16_t *name) {
    return {Allowed::Kind::Component, name};
}

// Japanese texts of the English window, each given in Japanese alone (or the same in both
// languages).
const Allowed kJapaneseInEnglish[] = {
    // Menu items and the halt button that no language setter writes keep the window's own text.
    Text(u"新規ひな型プログラム(&T)"),
    // The template button's tooltip names that item as it reads, and says what it means.
    Text(u"新規ひな型プログラム (New from template)"),
    Text(u"選択行のコメントの切り替え"),
    Text(u"全角の空白を半角の空白に置換する"),
    Text(u"検索のオプション"),
    Text(u"ヘルプ (&H)"),
    Text(u"強制終了"),
    // The halt button's tooltip names it by its label.
    Text(u"強制終了 (Esc)"),
    // English hints given in Japanese, altogether or at their end.
    Text(u"Control Panel: コントロールパネル"),
    Text(u"Press F4 key to assemble. 右隣の「実行」の場合も内部で必ず「アセンブル」の後「実行」に"
         u"移ります。"),
    Text(u"Runs the program to its end at full speed and shows the result. 高速実行： Esc "
         u"キイで中止できます。"),
    Text(u"ドラッグしてエディタとメモリの幅を変えます。"),
    Text(u"ドラッグしてメモリとスタックの高さを変えます。"),
    Text(u"ドラッグしてメッセージ欄の高さを変えます。"),
    Text(u"レジスタの表は常に更新されます（この項目は設定として保存されるだけです）。"),
    Text(u"スタックの表をスタックポインタ（SP）の位置まで自動でスクロールします。"),
    Text(u"機械語を置くメモリの開始位置とスタックポインタの初期値を設定します。"),
    Text(u"ロールバック機能を起動し、実行を 1 クロックずつ戻します。"),
    // The memory grid's hints of the run's phases are one text for both languages.
    Text(u"ブレイクポイントの設定：アセンブル後 第一列の空欄をクリックする。 もう一度クリックする"
         u"と解除される｡　　２列目：１６進数アドレス、３列目：１０進数アドレスとラベル。"),
    Text(u"２列目と３列目はメモリのアドレスとラベルを各表示。　４列目と５列目はメモリの内容を５種類"
         u"の方法で表示する。"),
    Text(u"メモリの中味：４列目：文字、１６進数、符号無し１０進数、符号付１０進数による各表示　　５"
         u"列目：２進数表示"),
    // The message grid's sample rows, to the right of the report column.
    Text(u"エラー："),
    Text(u"文字定数が正しく閉じていない。"),
    Text(u"文字定数の中に１個のアポストロフィを記述する時は、"),
    Text(u"２個の連続したアポストロフィ（''）を書く。  "),
    // What a step writes into the caption, and the state after the time machine's box.
    Pattern(u"Orvanta\\s+(一時 停止 -> ステップ実行|\\d+ ステップ実行)\\s*"),
    Text(u"     実行中"),
    // The display-style dialog: its title, its items and their hints in both languages.
    Text(u"表示スタイルの設定"),
    Text(u"　0101 0110 （推奨）"),
    Text(u"　○●○● ○●●○"),
    Text(u"　□■□■ □■■□"),
    Text(u"通常はこちらの設定を推奨します。"),
    Text(u"図形の回転の問題を考えるときにこちらを選ぶと効果的です。 "
         u"ヘルプを開くとどのように効果的であるかがわかります。"),
    // The rewrite-memory dialog: its title, its guide, its hints and its first result line.
    Text(u"メモリの手動書き換え"),
    Component(u"ReWriteMryForm/Memo1"),
    Text(u"１６進数または１０進数で指定します。１６進数は CASL2 の書式 #00E8 でも C/C++ の書式　"
         u"0xE8 でもかまいません。"),
    Text(u"１６進数または１０進数で指定します。 "
         u"１０進数は符号付、符号なしのどちらでもかまいません。"),
    Text(u"メモリのすべての値を元に戻します。 "
         u"このウインドウを開く直前の元の状態にメモリの値を復元します。"),
    Text(u"入力値は、１６ ビットの値の範囲収まるように打ち切ります。"),
    // The rewrite-registers dialog: its sentence, half of its English guide and its hints.
    Component(u"ReWriteRegValForm/Memo1"),
    Pattern(u"(GR[0-7]|PR|SP|Flags|OVF|SF|ZF) の値を"),
    Text(u"に強制的に書き直す。"),
    Text(u"値を書き換えるレジスタを選択します。"),
    Text(u"レジスタ  GR0  General Register Zero"),
    Text(u"レジスタ  GR1  General Register One"),
    Text(u"レジスタ  GR7  General Register Seven"),
    Text(u"PR(Program Register or Program Counter) プログラムレジスタ　または　プログラムカウンタ"),
    Text(u"SP(Stack Pointer) スタックポインタ"),
    Text(u"Flags(OVF, SF, ZF)  "
         u"入力数値の下位三ビットにより、三つのフラグをまとめて書き直します。　"),
    Text(u"OVF Overflow Flag  オーバーフローフラグ 入力数値の最下位一ビットにより設定します。"),
    Text(u"SF Sign Flag  サインフラグ　入力数値の最下位一ビットにより設定します。"
         u"上位ビットは無視されます。"),
    Text(u"ZF Zero Flag  ゼロフラグ　入力数値の最下位一ビットにより設定します。　"
         u"入力値の上位ビットに影響を受けません。"),
    Text(u"レジスタの値を復元できます。 "
         u"このウインドウが開く前の状態にすべてのレジスタの値を復元します。"),
};

// English texts of the Japanese window, each given in English alone (or the same in both
// languages), and the program's own names.
const Allowed kEnglishInJapanese[] = {
    // The program's name, alone or with a file's.
    Pattern(u"Orvanta(\\s.*)?"),
    Pattern(u"/.*\\.txt"),
    // Buttons and pop-up menu items that no language setter writes.
    Text(u"Stack Area Open"),
    Text(u"Message Area Open"),
    Text(u"Copy"),
    Text(u"Copy the selected messages on click"),
    // The clock label's heading, the same in both languages.
    Text(u"Clock and Time Counter\nClock Frequency"),
    // Short parts of Japanese hints, given in English; and two memory columns' whole hints.
    Text(u"Main Memory Area"),
    Text(u"Memory Area Col=3"),
    Text(u"Memory Area Col=6"),
    Text(u"Stack Area in Main Memory"),
    Text(u"Hexadecimal"),
    Text(u"Decimal"),
    Text(u"Unsigned Decimal"),
    Text(u"Unsinged Decimal"),
    Text(u"Signed Decimal"),
    Text(u"Singed Decimal"),
    Text(u"Address of Label + GRx"),
    Text(u"Character"),
    Text(u"Binary Code"),
    Text(u"Stack Pointer"),
    // The effective-address window's fields: placeholders of both languages, and the label part.
    Text(u"Hex"),
    Text(u"uDec"),
    Text(u"sDec"),
    Text(u"Char"),
    Text(u"Binary code"),
    Text(u"Address(Label)+GRx"),
    Pattern(u"Adr\\(\\w+\\)\\s*(\\+ \\d+)?"),
    // Buttons of the display-style dialog and a register's name, the same in both languages.
    Text(u"&Help"),
    Text(u"Flags"),
};

bool Matches(const Allowed &a, const QString &where, const QString &text) {
    const QString value = QString::fromUtf16(a.value);
    switch (a.kind) {
    case Allowed::Kind::Text:
        return QString(text).remove(QLatin1Char('&')) == QString(value).remove(QLatin1Char('&'));
    case Allowed::Kind::Pattern:
        return QRegularExpression(QRegularExpression::anchoredPattern(value))
            .match(text)
            .hasMatch();
    case Allowed::Kind::Component:
        return where.startsWith(value + QLatin1Char(':'));
    }
    return false;
}

/// One text a learner can see, and where.
struct Seen {
    QString where;
    QString text;
};

void Add(std::vector<Seen> &out, const QString &where, const QString &text) {
    if (!text.trimmed().isEmpty())
        out.push_back({where, text});
}

void AddActions(std::vector<Seen> &out, const QString &where, const QList<QAction *> &actions) {
    for (QAction *a : actions) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        const QString name = where + QLatin1Char('/') + a->objectName();
        Add(out, name + QStringLiteral(":text"), a->text().section(QLatin1Char('\t'), 0, 0));
        Add(out, name + QStringLiteral(":tooltip"), a->toolTip());
        Add(out, name + QStringLiteral(":status"), a->statusTip());
        if (a->menu() != nullptr)
            AddActions(out, name, a->menu()->actions());
    }
}

void AddWidget(std::vector<Seen> &out, const QString &win, QWidget *w) {
    const QString name = win + QLatin1Char('/') + w->objectName();
    Add(out, name + QStringLiteral(":tooltip"), w->toolTip());
    Add(out, name + QStringLiteral(":status"), w->statusTip());
    if (auto *l = qobject_cast<QLabel *>(w))
        Add(out, name + QStringLiteral(":label"), l->text());
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        Add(out, name + QStringLiteral(":button"), b->text());
    if (auto *g = qobject_cast<QGroupBox *>(w))
        Add(out, name + QStringLiteral(":title"), g->title());
    if (auto *e = qobject_cast<QLineEdit *>(w))
        Add(out, name + QStringLiteral(":edit"), e->text());
    // An editor's lines one by one.
    if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
        for (const QString &line : m->toPlainText().split(QLatin1Char('\n')))
            Add(out, name + QStringLiteral(":memo"), line);
    }
    if (auto *s = qobject_cast<QStatusBar *>(w))
        Add(out, name + QStringLiteral(":message"), s->currentMessage());
    if (auto *bar = qobject_cast<QMenuBar *>(w))
        AddActions(out, name, bar->actions());
    if (auto *t = qobject_cast<QTableView *>(w)) {
        const QAbstractItemModel *m = t->model();
        for (int col = 0; col < m->columnCount(); ++col) {
            if (t->isColumnHidden(col) || t->columnWidth(col) == 0)
                continue;
            for (int row = 0; row < m->rowCount(); ++row)
                Add(out, name + QStringLiteral(":cell"), m->index(row, col).data().toString());
        }
    }
}

/// Every text of every shown window: titles, the widgets' texts, tips and cells, the menus'
/// items (the grids' pop-up menus too).
std::vector<Seen> VisibleTexts() {
    std::vector<Seen> out;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || qobject_cast<QMenu *>(top) != nullptr)
            continue;
        const QString win = top->objectName();
        Add(out, win + QStringLiteral(":title"), top->windowTitle());
        for (QWidget *w : top->findChildren<QWidget *>()) {
            if (w->isVisible() && w->window() == top)
                AddWidget(out, win, w);
        }
        // The pop-up menus; the menu bar's menus come through the bar.
        for (QMenu *menu : top->findChildren<QMenu *>()) {
            bool popup = true;
            for (QObject *o : menu->menuAction()->associatedObjects())
                popup = popup && qobject_cast<QMenu *>(o) == nullptr &&
                        qobject_cast<QMenuBar *>(o) == nullptr;
            if (popup)
                AddActions(out, win + QLatin1Char('/') + menu->objectName(), menu->actions());
        }
    }
    return out;
}

/// The texts of the other language that are on no list, one line each.
std::set<std::string> Leftovers(int lang) {
    std::set<std::string> left;
    for (const Seen &s : VisibleTexts()) {
        const bool other = lang == 1 ? HasJapanese(s.text) : HasEnglishWord(s.text);
        // In Japanese the grids' cells are the machine's words and the program's lines.
        if (!other || (lang == 0 && s.where.endsWith(QStringLiteral(":cell"))))
            continue;
        bool allowed = false;
        for (const Allowed &a : lang == 1 ? std::span<const Allowed>(kJapaneseInEnglish)
                                          : std::span<const Allowed>(kEnglishInJapanese))
            allowed = allowed || Matches(a, s.where, s.text);
        if (!allowed)
            left.insert((s.where + QStringLiteral(" = ") + s.text).toStdString());
    }
    return left;
}

/// Runs `open`, which shows a form modally; `act` runs once that form has the keyboard, then
/// Esc closes it.
void WhileModal(const std::function<void()> &open, const std::function<void()> &act) {
    bool acted = false;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        QWidget *view = QApplication::activeModalWidget();
        if (acted || view == nullptr || view->inherits("QMessageBox") ||
            QApplication::activeWindow() != view)
            return;
        acted = true;
        act();
        QTest::keyClick(view, Qt::Key_Escape);
    });
    ticker.start();
    open();
    ticker.stop();
    EXPECT_TRUE(acted);
}

void Trigger(QtMainWindow &window, const char *item) {
    QAction *action = window.findChild<QAction *>(QString::fromLatin1(item));
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
}

/// The window after its first paint, holding the program, in the language `lang` reached by a
/// switch from the other.
void Prepare(TMForm &form, int lang) {
    for (int i = 0; i < 5 && TMForm::FirstPaintKazu == 0; ++i)
        QApplication::processEvents();
    lang == 1 ? form.OnMenuItemJPNClick() : form.OnMenuItemENUClick();
    lang == 1 ? form.OnMenuItemENUClick() : form.OnMenuItemJPNClick();
    form.Memo.SetLines(kProgram);
    QApplication::processEvents();
}

TEST(QtLanguageTexts, NeitherWindowShowsTheOtherLanguagesTextsIdlePausedOrAfterARun) {
    QtFormHost forms;
    ScopedService<FormHost> formSlot(forms);
    for (const int lang : {1, 0}) {
        SCOPED_TRACE(lang == 1 ? "English" : "Japanese");
        (void)test::WithWindow(
            [lang](TMForm &form, QtMainWindow &window) {
                Prepare(form, lang);
                std::set<std::string> left;
                const auto look = [&left, lang](const char *state) {
                    QApplication::processEvents();
                    for (const std::string &text : Leftovers(lang))
                        left.insert(std::string(state) + ": " + text);
                };
                look("idle");
                WhileModal([&window] { Trigger(window, "StyleMenuItem"); },
                           [&look] { look("display style"); });
                ASSERT_TRUE(form.RunAutoStepAction.Execute());
                ASSERT_TRUE(form.uTimer.Fire());
                ASSERT_TRUE(form.RunOneStepAction.Execute()); // pauses
                ASSERT_TRUE(form.RunOneStepAction.Execute()); // one step
                ASSERT_EQ(MainForm.AtWork, 13);
                look("paused");
                WhileModal([&window] { Trigger(window, "ReWriteMryValMenuItem"); },
                           [&look] { look("rewrite memory"); });
                WhileModal([&window] { Trigger(window, "ReWriteRegValMenuItem"); },
                           [&look] { look("rewrite registers"); });
                MainForm.SetRBonFlag(1);
                Trigger(window, "ClockCtrlBoxMenuItem");
                ASSERT_TRUE(TMCtrlBoxForm.Visible());
                look("time machine");
                TMCtrlBoxForm.Hide();
                look("after the time machine");
                for (int i = 0; i < 50 && MainForm.mm; ++i)
                    (void)form.RunOneStepAction.Execute();
                ASSERT_FALSE(MainForm.mm);
                look("after a stepped run");
                ASSERT_TRUE(form.RunAutoStepAction.Execute());
                for (int i = 0; i < 50 && form.uTimer.Enabled(); ++i)
                    (void)form.uTimer.Fire();
                ASSERT_FALSE(MainForm.mm);
                look("after a clocked run");
                for (const std::string &text : left)
                    ADD_FAILURE() << "left in the other language: " << text;
                test::Boxes().Clear();
            },
            &forms);
    }
}

/// The effective-address window's value fields, as shown.
std::vector<QString> EffAdrFields(QWidget &view) {
    std::vector<QString> fields;
    for (const char *name :
         {"HexValLabel", "UDecValLabel", "SDecValLabel", "ByLabelAdrLabel", "HexValLabel2",
          "UDecValLabel2", "SDecValLabel2", "MojiValLabel2", "BinValLabel2"})
        fields.push_back(view.findChild<QLabel *>(QString::fromLatin1(name))->text());
    return fields;
}

TEST(QtLanguageTexts, ASwitchWhilePausedKeepsTheClockCountAndTheEffectiveAddress) {
    QtFormHost forms;
    ScopedService<FormHost> formSlot(forms);
    (void)test::WithWindow(
        [&forms](TMForm &form, QtMainWindow &window) {
            Prepare(form, 0);
            ASSERT_TRUE(form.RunAutoStepAction.Execute());
            ASSERT_TRUE(form.uTimer.Fire());
            ASSERT_TRUE(form.RunOneStepAction.Execute()); // pauses
            ASSERT_NE(EffAdrCntForm, nullptr);
            for (int i = 0; i < 5 && !EffAdrCntForm->ByLabelAdrLabel.Caption().starts_with(u"Adr");
                 ++i)
                ASSERT_TRUE(form.RunOneStepAction.Execute());
            QApplication::processEvents();
            QtFormView *effAdr = forms.FindView(*EffAdrCntForm);
            ASSERT_NE(effAdr, nullptr);
            auto *clock = window.findChild<QLabel *>(QStringLiteral("jKazuLabel"));
            // LD GR1,DATA,GR2 next, with GR2 = 1: the address and the word of DATA + 1.
            const std::vector<QString> paused = EffAdrFields(*effAdr);
            ASSERT_EQ(paused[3], QStringLiteral("Adr(DATA) + 1"));
            ASSERT_EQ(paused[5], QStringLiteral("4"));
            const QString clocks = clock->text();
            ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\d+ $")).match(clocks).hasMatch())
                << clocks.toStdString();
            struct Case {
                const char *item;
                const char *title;
                const char *heading;
            };
            for (const Case c :
                 {Case{"MenuItemENU", "Effective Address and the Content in memory", "Hexadecimal"},
                  Case{"MenuItemJPN", "実効アドレスとその内容（値）", "１６進数"}}) {
                SCOPED_TRACE(c.item);
                Trigger(window, c.item);
                QApplication::processEvents();
                EXPECT_EQ(clock->text(), clocks);
                EXPECT_EQ(EffAdrFields(*effAdr), paused);
                EXPECT_EQ(effAdr->windowTitle(), QString::fromUtf8(c.title));
                EXPECT_EQ(effAdr->findChild<QLabel *>(QStringLiteral("HexLabel"))->text(),
                          QString::fromUtf8(c.heading));
            }
            // The run goes on from where it was: the next step counts on.
            ASSERT_TRUE(form.RunOneStepAction.Execute());
            EXPECT_EQ(clock->text(), QString::number(clocks.trimmed().toInt() + 1) + u' ');
            form.KExitActionExecute();
        },
        &forms);
}

} // namespace
} // namespace orvanta
