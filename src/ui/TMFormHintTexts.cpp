// The hints of the main window, Japanese and English. The two setters write them in a fixed
// order and some components more than once: the last assignment stands. A few tool buttons take
// the hint another component shows at that moment. Some English hints are Japanese, or end in
// Japanese, as learners know them.

#include "ui/TMFormHintTexts.h"

#include "foundation/StoreTexts.h"

namespace orvanta::hint_texts {

namespace {

// ---- our own hints, {Japanese, English} -----------------------------------------------------

constexpr JaEn kSpeedTrackBar{
    u"クロック周波数|連続実行の速さ（クロック周波数）を設定します。右へ動かすほど速く実行します。",
    u"Clock frequency|Sets the clock of the auto-step run. Move it to the right to run faster."};
// Written by the Japanese steps before kSpeedTrackBar.ja, which replaces it later in the same
// pass. It does not yet say which way to move the slider.
constexpr std::u16string_view kSpeedTrackBarFirstJa =
    u"クロック周波数|連続実行のクロック周波数を設定します。";
// In a text with a bar, the title stands before the bar and the description after it. A text that
// starts with the bar has no title, and one that ends with it has no description. The English half
// is written once; the Japanese half is the last of three steps for Memo.
constexpr JaEn kMemo{u"ソースコード|CASL2 のソースコードを編集します。F4 キイでアセンブルします。",
                     u"Source code|Edit your CASL2 source code here. Press F4 to assemble it."};
// The first of the three Japanese steps for Memo: this title alone, then kMemoSecondJa, then
// kMemo.ja in the table's last row. Only the last one remains, so a change to the wording a user
// reads belongs in kMemo.
constexpr std::u16string_view kMemoFirstJa = u"ソースコード|";
// The middle step for Memo. It lacks the sentence about F4 that kMemo.ja adds.
constexpr std::u16string_view kMemoSecondJa = u"ソースコード|CASL2 のソースコードを編集します。";
// The Japanese half replaces kJKazuLabelFirstJa later in the same pass; the English table has a
// single step for jKazuLabel.
constexpr JaEn kJKazuLabel{
    u"クロックと時間のカウンタ|実行したクロック数と経過時間を表示します。",
    u"Clock and time counter|Shows the number of clocks executed and the time elapsed."};
// A title alone, and shorter than the final one: 「クロック」 gives way to 「クロックと時間のカウンタ」 when the later
// jKazuLabel step runs.
constexpr std::u16string_view kJKazuLabelFirstJa = u"クロック|";

// The File menu names the command 「新規ひな型プログラム」 in both languages; the English
// tooltip says it so and what it means.
constexpr JaEn kFileNewTemplateToolButton{
    u"新規ひな型プログラム|ひな型のプログラムから新しいソースコードを作ります。",
    u"新規ひな型プログラム (New from template)|Starts a new source from the template program."};
// Differs from kFileOpen1, the command's own hint, in telling of the arrow, because the drop-down
// with the recent files belongs to the button.
constexpr JaEn kFileOpenToolButton{
    u"開く|ソースコードのファイルを開きます。右の矢印から最近使ったファイルを選べます。",
    u"Open|Opens a source file. The arrow beside it lists the recent files."};
// The English button text names the key in its title; kFileSaveAction, the command's hint, leaves
// it out.
constexpr JaEn kFileSaveToolButton{u"", u"Save (Ctrl+S)|Saves the source code into its file."};
// In Japanese this component is also the source for DeleteToolButton, whose step copies whatever
// hint EditDelete1 has at that time. The English steps give the button kDeleteToolButton instead,
// with the key in its title.
constexpr JaEn kEditDelete1{u"削除|選択した文字列を削除します。",
                            u"Delete|Deletes the selected text."};
constexpr JaEn kDeleteToolButton{u"", u"Delete (Del)|Deletes the selected text."};
// The command and its tool button are written separately in English: the command's title is plain
// and the button's names the key, as in "Cut" against "Cut (Ctrl+X)". Copy and Paste are split the
// same way.
constexpr JaEn kEditCut1{u"切り取り|選択した文字列を切り取って、クリップボードに入れます。",
                         u"Cut|Cuts the selected text to the clipboard."};
constexpr JaEn kCutToolButton{u"", u"Cut (Ctrl+X)|Cuts the selected text to the clipboard."};
constexpr JaEn kEditCopy1{u"コピー|選択した文字列をクリップボードへコピーします。",
                          u"Copy|Copies the selected text to the clipboard."};
constexpr JaEn kCopyToolButton{u"", u"Copy (Ctrl+C)|Copies the selected text to the clipboard."};
constexpr JaEn kEditPaste1{u"貼り付け|クリップボードの文字列をカーソルの位置に貼り付けます。",
                           u"Paste|Pastes the text of the clipboard at the cursor."};
constexpr JaEn kPasteToolButton{u"",
                                u"Paste (Ctrl+V)|Pastes the text of the clipboard at the cursor."};
// The command's title already names the key, so the English texts of the command and of
// kUndoToolButton are equal word for word, and a new key means changing both. The Japanese table
// holds the text once: UndoToolButton copies EditUndo1 in the step right after EditUndo1 is
// written.
constexpr JaEn kEditUndo1{u"元に戻す (Ctrl+U)|直前の変更を取り消します。",
                          u"Undo (Ctrl+U)|Undoes the last change to the source code."};
constexpr JaEn kUndoToolButton{u"", u"Undo (Ctrl+U)|Undoes the last change to the source code."};
// Names the exceptions, comments and character constants, which the shorter menu hint
// kAllLinesUpperCaseMenuItem leaves out; that one gives the key instead.
constexpr JaEn kAllLineUpperCaseAction{
    u"全行を小文字から大文字に変換する|ソースコードの小文字をすべて大文字に変換します。"
    u"コメントと文字定数はそのままです。",
    u"Change all the text to UPPERCASE|Changes the lower-case letters of every line into capitals; "
    u"comments and character constants stay as they are."};
// The command's hint, with a title; kALineUpperCaseMenuItem describes the same change without a
// title and adds the key. The English steps write both, the Japanese steps only the menu item's,
// so the Japanese half of this pair is supplied through kDesign.
constexpr JaEn kALineUpperCaseAction{
    u"指定の一行を大文字に変換する|カーソルのある行の小文字を大文字に変換します。",
    u"Change a line to UPPERCASE|Changes the lower-case letters of the line at the cursor into "
    u"capitals."};
// Three hints cover finding: this one for the command, kFindToolButton with the key in its title,
// and kFindMenuItem, which speaks of the dialog. The English steps write the first two and the
// Japanese steps the last two; kDesign and kEnglishOwn supply the halves left over.
constexpr JaEn kSearchFind1{u"検索|ソースコードの中の文字列を探します。F3 キイで次を探します。",
                            u"Find|Finds text in the source code. F3 finds the next match."};
constexpr JaEn kFindToolButton{
    u"検索 (Ctrl+F)|ソースコードの中の文字列を探します。F3 キイで次を探します。",
    u"Find (Ctrl+F)|Finds text in the source code. F3 finds the next match."};
// Shared out like the find hints: the English steps write this and kReplaceToolButton, the
// Japanese steps kReplaceToolButton and kReplaceMenuItem, and the design tables hold the rest.
constexpr JaEn kSearchReplace1{u"置換|ソースコードの中の文字列を別の文字列に置き換えます。",
                               u"Replace|Replaces text in the source code with other text."};
constexpr JaEn kReplaceToolButton{
    u"置換 (Ctrl+R)|ソースコードの中の文字列を別の文字列に置き換えます。",
    u"Replace (Ctrl+R)|Replaces text in the source code with other text."};
// Starts with the bar, so it has a description and no title. The English half has no step in
// kEnglish; it is handed out through EnglishOwnHints.
constexpr JaEn kFindMenuItem{u"|ソースコードの中の文字列を探すダイアログを開きます。",
                             u"|Opens the dialog that finds text in the source code."};
constexpr JaEn kReplaceMenuItem{
    u"|ソースコードの文字列を置き換えるダイアログを開きます。",
    u"|Opens the dialog that replaces text in the source code with other text."};

// The saving is named because pressing the button also writes the source file, as the
// AssembleAction rows in both tables say too.
constexpr JaEn kAssembleToolButton{
    u"", u"Assemble (F4)|Saves the source code and turns it into machine code."};
// Says what kRunAutoStepAction says in fewer words: the key takes the place of the remark about
// the speed slider.
constexpr JaEn kRunAutoStepToolButton{
    u"",
    u"Run (F5)|Assembles the program and starts the auto-step run: one instruction per clock."};
// One button with two effects: the first press pauses a run in progress, and only the presses
// after it execute an instruction. kRunOneStepAction describes the same behaviour for the command,
// so the two have to agree.
constexpr JaEn kRunOneStepToolButton{
    u"", u"Step (F6)|Pauses the auto-step run; each further press executes one instruction."};
// Resuming goes on from the pause and does not begin the program again, a difference the command's
// English row spells out.
constexpr JaEn kRunAutoStepAgainToolButton{
    u"", u"Run again (F7)|Resumes the auto-step run after a pause."};
// Its own hint in Japanese too: without one the button would show the command's, which names
// 「強制終了」, the label of the button beside it that stops a fast run.
constexpr JaEn kKExitToolButton{
    u"停止 (F9)|実行中または一時停止中のプログラムをすぐに終了させます（メニューの「強制終了 "
    u"COMET2」と同じです）。",
    u"Stop (F9)|Ends the running or paused program at once (the menu's \"Termination of "
    u"comet2\")."};
// The Esc key is named here, in kRunFastAction, in kHaultToolButton and in the texts for
// RunRiskyFastMenuItem. If the key that stops a fast run changes, all of them change with it.
constexpr JaEn kRunFastToolButton{
    u"", u"Run fast (Ctrl+F5)|Runs the program to its end at full speed; the Esc key stops it."};

// The titles of the go-to and find commands' hints, which their tool buttons show, read as the
// Search menu's items do.
constexpr JaEn kGotoLineAction{
    u"指定行へ移動する|指定した番号の行へカーソルを移動します。",
    u"Move to your specified line|Moves the cursor to the line number you give."};
// In the English pass MoveToMryAdrToolButton copies this text first and the menu item's text
// later. The button therefore ends with "Moves the memory view to the address you give.", and the
// wording here stays with the command.
constexpr JaEn kMoveToMryAdrAction{
    u"指定のアドレスへ移動する|メモリの指定したアドレスを表示します。",
    u"Move to your specified address in memory|Shows the memory at the address you give."};
// Also the value of kMoveToMryValMenuItem, so an edit here changes the texts of the command and
// the menu item together, and through the copying steps that of the tool button.
constexpr JaEn kMoveToMryValAction{
    u"指定の値を持つメモリのアドレスに移動する|指定した値を持つメモリのアドレスを探して、1 つずつ"
    u"そこへ移動します。",
    u"Search for a specified value in memory and Move there|Finds the memory addresses that hold "
    u"the value you give and moves to them one by one."};
// Belongs to the command. The two buttons that open the same window use kEffAdrCnt, which adds
// that the address is that of the next instruction.
constexpr JaEn kDspEffAdrCntAction{
    u"実効アドレス|実効アドレスのウィンドウを開き、実効アドレスとその指し示す値を表示します。",
    u"Effective address|Shows the effective-address window: the effective address and the value "
    u"it points to."};
// Serves the panel's button and the tool button, and the tables write it in opposite directions:
// English sets EffAdrCntBitBtn and lets EffAdrCntToolButton copy it, Japanese sets the tool button
// and lets the other copy. In each table the source row has to stay above the copying row, or the
// copy would take the hint from before the pass.
constexpr JaEn kEffAdrCnt{
    u"実効アドレス|実効アドレスのウィンドウを開き、次に実行する命令の実効アドレスとその指し示す"
    u"値を表示します。",
    u"Effective address|Opens the effective-address window, which shows the effective address of "
    u"the next instruction and the value there."};
// Shared and copied in the same way as kEffAdrCnt: RollBackBitBtn is the source in English,
// RollBackToolButton in Japanese.
constexpr JaEn kRollBack{
    u"ロールバック|ロールバック コントローラーを開きます。実行を 1 クロックずつ戻したり進めたり"
    u"できます。",
    u"Roll Back|Opens the roll-back window, which takes the run back or forwards one clock at a "
    u"time."};
constexpr JaEn kHelpToolButton{u"ヘルプ|プログラムの実行についてのヘルプを表示します。",
                               u"Help|Shows the help on running a program."};
// In English this replaces the short "Auto Run|" written earlier in the same pass; the Japanese
// table writes it once. The slider's name in quotes is the caption of SpeedTrackBarGroupBox, so
// the two have to be changed together.
constexpr JaEn kRunAutoStepAction{
    u"実行|実行ボタン： アセンブルした後、クロックに合わせて 1 命令ずつ連続実行します。",
    u"Run|Run Button: Assembles the source code and starts the auto-step run: one instruction "
    u"per clock, at the speed the \"Clock Frequency\" slider sets."};
// The English title repeats the caption of RunOneStepMenuItem without its access key, and replaces
// the short "Step|" of an earlier step.
constexpr JaEn kRunOneStepAction{
    u"一時停止兼連続実行|最初に押すと一時停止し、その後は押すたびに 1 命令ずつ実行します。",
    u"Pause and Run Step by Step|Pauses the auto-step run at its first press; each further press "
    u"executes one instruction."};
constexpr JaEn kRunFastAction{
    u"高速実行|プログラムを最後まで高速で実行し、結果を表示します。Esc キイで中止できます。",
    u"Run fast|Runs the program to its end at full speed and shows the result. 高速実行： Esc "
    u"キイで中止できます。"};
// The English title opens with 「強制終了」 because the button's label is that word in both languages;
// without it the title would not match what the user sees on the button.
constexpr JaEn kHaultToolButton{u"強制終了|高速実行を中止します（Esc キイと同じ）。",
                                u"強制終了 (Esc)|Stops a fast run, as the Esc key does."};
// English only: the Japanese text stands directly in its row of kJapanese. Both tell the user how
// to end a program that no longer responds, so a change to one calls for the same change to the
// other.
constexpr std::u16string_view kRunRiskyFastMenuItemEn =
    u"|Runs the program to its end at the highest speed. It looks at the keyboard less often than "
    u"a fast run, but the Esc key still stops it, even in an endless loop. If Orvanta stops "
    u"responding, end it with the desktop's system monitor or with the kill command in a "
    u"terminal.";

constexpr JaEn kFileOpen1{u"開く|ソースコードのファイルを開きます。",
                          u"Open|Opens a source code file."};
constexpr JaEn kFileSaveAction{u"上書き保存|ソースコードをファイルに上書き保存します。",
                               u"Save|Saves the source code into its file."};
constexpr JaEn kFileSaveAs1{u"名前を付けて保存|ソースコードを新しい名前で保存します。",
                            u"Save As|Saves the source code under a new name."};
// Without a title there is no other place for the key, so it closes the description.
constexpr JaEn kALineUpperCaseMenuItem{
    u"|カーソルのある行の小文字を大文字に変換します（Ctrl+Shift+L）。",
    u"|Changes the lower-case letters of the line at the cursor into capitals (Ctrl+Shift+L)."};
constexpr JaEn kAllLinesUpperCaseMenuItem{
    u"", u"|Changes the lower-case letters of every line into capitals (Ctrl+Shift+O)."};
// The source of three hints in each language: once the menu item is written, FileInFilesToolButton
// and SearchFindAFileInFilesAction copy it in the next two steps. An edit here reaches all three
// as long as the menu item's row stays first.
constexpr JaEn kFindAFileInFilesMenuItem{
    u"ファイルを探す|ファイル名の一部やファイルの中の文字列でソースファイルを探します。",
    u"Find a file in files|Finds source files by a part of their name or by text in them."};
// GoToLineToolButton copies this in both tables. In English it is the button's second copy, so
// "Moves the cursor to the line number you give.", taken from GotoLineAction, becomes "Moves to
// the line number you give."
constexpr JaEn kGoToLineMenuItem{u"指定行へ移動する|指定した番号の行へ移動します。",
                                 u"Move to your specified line|Moves to the line number you give."};
// The text that MoveToMryAdrToolButton ends with in both languages, since its last copy is made
// from the menu item.
constexpr JaEn kMoveToMryAdrMenuItem{
    u"指定のアドレスへ移動する|メモリの指定したアドレスへ移動します。",
    u"Move to your specified address in memory|Moves the memory view to the address you give."};
// Copies the command's pair at compile time, so kMoveToMryValAction has to be defined above it. As
// the two texts are equal, the second copy that MoveToMryValToolButton takes in the English pass
// changes nothing.
constexpr JaEn kMoveToMryValMenuItem{kMoveToMryValAction};
constexpr JaEn kStyleMenuItem{u"|メモリ、レジスタ、スタックの 2 進数の表示スタイルを選びます。",
                              u"|Chooses how the memory, register and stack grids show a word in "
                              u"binary."};
// Both halves are Japanese but not equal: the one for the English setter leaves out the bracketed
// 「オフセット」 and 「SP」. A change of meaning has to be made in each.
constexpr JaEn kBinaryCodeOffsetMenuItem{
    u"|機械語を置くメモリの開始位置（オフセット）と、スタックポインタ（SP）の初期値を設定します。",
    u"|機械語を置くメモリの開始位置とスタックポインタの初期値を設定します。"};
constexpr JaEn kReWriteMryValMenuItem{
    u"|ステップ実行の一時停止中にメモリの値を書き換えます。",
    u" You can rewrite memory contents only while paused during step execution."};
// Japanese in both halves as well. The English setter writes the longer one, which adds that the
// run goes back one clock at a time.
constexpr JaEn kClockCtrlBoxMenuItem{u"|ロールバック機能を起動します。",
                                     u"|ロールバック機能を起動し、実行を 1 クロックずつ戻します。"};
// One string for both setters, as with the two splitters below: each table has a row that points
// to it, so a change of language leaves the wording as it is.
constexpr std::u16string_view kMemoMrySplitter = u"|ドラッグしてエディタとメモリの幅を変えます。";
constexpr std::u16string_view kMryStackSplitter =
    u"|ドラッグしてメモリとスタックの高さを変えます。";
constexpr std::u16string_view kMsgSplitter = u"|ドラッグしてメッセージ欄の高さを変えます。";
// The click is promised only for rows that name a source line. MsgErrorStrGrid describes a similar
// click in texts of its own, kept directly in the two tables.
constexpr JaEn kMsgStrGrid{
    u"|アセンブルの結果と実行のメッセージを表示します。行番号のある行をクリックすると、ソース"
    u"コードの該当行が表示されます。",
    u"|Shows the assembler's report and the messages of a run. Click a line that names a source "
    u"line to see that line."};
// Sums up the check boxes of the group: the source and memory views follow the next instruction,
// while the stack follows SP. The hints of the single boxes repeat their part of this, so a change
// to what scrolls touches them too.
constexpr JaEn kTraceGroupBox{
    u"自動スクロール|プログラムの実行中、チェックを付けた表示を、次に実行する命令の位置（スタックは"
    u" SP の位置）まで自動でスクロールします。",
    u"Auto-scrolling|While a program runs, the checked views scroll to the next instruction (the "
    u"stack to SP)."};
constexpr JaEn kScodeCheckBox{u"|エディタを次に実行する命令の行まで自動でスクロールします。",
                              u"|The editor scrolls to the line of the next instruction."};
constexpr JaEn kMryCheckBox{u"|メモリの表を次に実行する命令の行まで自動でスクロールします。",
                            u"|The memory grid scrolls to the row of the next instruction."};
// The exception among the four boxes: by this text the register grid is updated whether the box is
// checked or not, and the box is merely saved as a setting. Both setters write this same string.
constexpr std::u16string_view kRegCheckBox =
    u"|レジスタの表は常に更新されます（この項目は設定として保存されるだけです）。";
// Follows SP and not the next instruction, unlike the source and memory boxes. Both setters share
// the string.
constexpr std::u16string_view kStackCheckBox =
    u"|スタックの表をスタックポインタ（SP）の位置まで自動でスクロールします。";
constexpr JaEn kMryPrintDlg1{
    u"メモリの指定領域の印刷|印刷するメモリのアドレスの範囲を指定して印刷します。",
    u"Print Part of Memory Area|Prints the memory between the addresses you give."};
// The texts of this item and the next are pairs, while QueryPerformanceCountMenuItem, the third
// way to measure time, has its texts written out in the table rows.
constexpr JaEn kStdClockMenuItem{u"|std::clock() で時間を計ります。",
                                 u"|Measures the time with std::clock()."};
constexpr JaEn kStdChronoMenuItem{u"|std::chrono の steady_clock で時間を計ります。",
                                  u"|Measures the time with the steady clock of std::chrono."};
constexpr JaEn kZenToHanSpaceAction{
    u"全角文字を半角の空白に置換|全角の文字を半角の空白に置き換え、行頭（1 "
    u"桁目）から書かれた命令の前にタ"
    u"ブを入れます。文字定数とコメントはそのままです。",
    u"Full-width to ASCII blanks|Turns full-width characters into ASCII blanks and puts a tab "
    u"before an op code in the first column; character constants and comments stay."};

// ---- the setters' orders ---------------------------------------------------------------------

// clang-format off
const HintStep kEnglish[] = {
    {u"CtrlPanel", u"|Control Panel: コントロールパネル", {}},
    {u"SpeedTrackBar", kSpeedTrackBar.en, {}},
    {u"FileNew1Action", u"New|", {}},
    {u"FileNewTemplateToolButton", kFileNewTemplateToolButton.en, {}},
    {u"FileOpenToolButton", kFileOpenToolButton.en, {}},
    {u"FileSaveToolButton", kFileSaveToolButton.en, {}},
    {u"DeleteToolButton", kDeleteToolButton.en, {}},
    {u"EditDelete1", kEditDelete1.en, {}},
    {u"CutToolButton", kCutToolButton.en, {}},
    {u"EditCut1", kEditCut1.en, {}},
    {u"CopyToolButton", kCopyToolButton.en, {}},
    {u"EditCopy1", kEditCopy1.en, {}},
    {u"PasteToolButton", kPasteToolButton.en, {}},
    {u"EditPaste1", kEditPaste1.en, {}},
    {u"UndoToolButton", kUndoToolButton.en, {}},
    {u"EditUndo1", kEditUndo1.en, {}},
    {u"AllLineUpperCaseAction", kAllLineUpperCaseAction.en, {}},
    {u"ALineUpperCaseAction", kALineUpperCaseAction.en, {}},
    {u"SearchFind1", kSearchFind1.en, {}},
    {u"FindToolButton", kFindToolButton.en, {}},
    {u"SearchReplace1", kSearchReplace1.en, {}},
    {u"ReplaceToolButton", kReplaceToolButton.en, {}},
    // The run commands' tooltips first; their full hints follow further down.
    {u"RunAutoStepAction", u"Auto Run|", {}},
    {u"RunOneStepAction", u"Step|", {}},
    {u"RunAutoStepAgainAction", u"Run again|", {}},
    {u"KExitAction", u"Stop|", {}},
    {u"RunFastAction", u"Run fast|", {}},
    {u"AssembleToolButton", kAssembleToolButton.en, {}},
    {u"RunAutoStepToolButton", kRunAutoStepToolButton.en, {}},
    {u"RunOneStepToolButton", kRunOneStepToolButton.en, {}},
    {u"RunAutoStepAgainToolButton", kRunAutoStepAgainToolButton.en, {}},
    {u"KExitToolButton", kKExitToolButton.en, {}},
    {u"RunFastToolButton", kRunFastToolButton.en, {}},
    {u"jKazuLabel", kJKazuLabel.en, {}},
    {u"GotoLineAction", kGotoLineAction.en, {}},
    {u"MoveToMryAdrAction", kMoveToMryAdrAction.en, {}},
    {u"MoveToMryValAction", kMoveToMryValAction.en, {}},
    {u"GoToLineToolButton", {}, u"GotoLineAction"},
    {u"MoveToMryAdrToolButton", {}, u"MoveToMryAdrAction"},
    {u"MoveToMryValToolButton", {}, u"MoveToMryValAction"},
    {u"DspEffAdrCntAction", kDspEffAdrCntAction.en, {}},
    {u"EffAdrCntBitBtn", kEffAdrCnt.en, {}},
    {u"EffAdrCntToolButton", {}, u"EffAdrCntBitBtn"},
    {u"RollBackBitBtn", kRollBack.en, {}},
    {u"RollBackToolButton", {}, u"RollBackBitBtn"},
    {u"HelpToolButton", kHelpToolButton.en, {}},
    {u"RichEdit1", u"|検索のプログラミングのデバッグ用に臨時に設置しています。　当分、気にせず、存在しないものとお願いします。", {}},
    {u"AssembleAction", u"Assemble|Assemble Button: The assembler saves the source code and then assemble them.It converts the source code into executable machine codes.", {}},
    {u"RunAutoStepAction", kRunAutoStepAction.en, {}},
    {u"RunAutoStepAgainAction", u"Return to the step-by-step running again|This is not Restart Button. This makes the comet2 return to the automatic step-by-step run again.", {}},
    {u"RunOneStepAction", kRunOneStepAction.en, {}},
    {u"KExitAction", u"Stop comet2|Stop running the comet2 or break all the comet2 to get out of an infinite loop.  It works well in \"Run\" mode.", {}},
    {u"RunFastAction", kRunFastAction.en, {}},
    {u"HaultToolButton", kHaultToolButton.en, {}},
    {u"RunRiskyFastMenuItem", kRunRiskyFastMenuItemEn, {}},
    {u"AssembleMenuItem", u"|Press F4 key to assemble. 右隣の「実行」の場合も内部で必ず「アセンブル」の後「実行」に移ります。", {}},
    {u"FileOpen1", kFileOpen1.en, {}},
    {u"FileSaveAction", kFileSaveAction.en, {}},
    {u"FileSaveAs1", kFileSaveAs1.en, {}},
    {u"ALineUpperCaseMenuItem", kALineUpperCaseMenuItem.en, {}},
    {u"AllLinesUpperCaseMenuItem", kAllLinesUpperCaseMenuItem.en, {}},
    {u"FindAFileInFilesMenuItem", kFindAFileInFilesMenuItem.en, {}},
    {u"FileInFilesToolButton", {}, u"FindAFileInFilesMenuItem"},
    {u"SearchFindAFileInFilesAction", {}, u"FindAFileInFilesMenuItem"},
    {u"GoToLineMenuItem", kGoToLineMenuItem.en, {}},
    {u"GoToLineToolButton", {}, u"GoToLineMenuItem"},
    {u"MoveToMryAdrMenuItem", kMoveToMryAdrMenuItem.en, {}},
    {u"MoveToMryAdrToolButton", {}, u"MoveToMryAdrMenuItem"},
    {u"MoveToMryValMenuItem", kMoveToMryValMenuItem.en, {}},
    {u"MoveToMryValToolButton", {}, u"MoveToMryValMenuItem"},
    {u"StyleMenuItem", kStyleMenuItem.en, {}},
    {u"BinaryCodeOffsetMenuItem", kBinaryCodeOffsetMenuItem.en, {}},
    {u"ReWriteMryValMenuItem", kReWriteMryValMenuItem.en, {}},
    {u"ClockCtrlBoxMenuItem", kClockCtrlBoxMenuItem.en, {}},
    {u"MemoMrySplitter", kMemoMrySplitter, {}},
    {u"MryStackSplitter", kMryStackSplitter, {}},
    {u"MsgSplitter", kMsgSplitter, {}},
    {u"Memo", kMemo.en, {}},
    {u"StackStrGrid", u"Stack Area in Main Memory|Stack Area in Main Memory: The highlighted row shows an address in memory which a current stack pointer points to.", {}},
    {u"MsgErrorStrGrid", u"|If an error message, such as \"Error: line=18:\", appears, click on the line, and the indicated line will be highlighted.", {}},
    {u"MsgStrGrid", kMsgStrGrid.en, {}},
    {u"TraceGroupBox", kTraceGroupBox.en, {}},
    {u"ScodeCheckBox", kScodeCheckBox.en, {}},
    {u"MryCheckBox", kMryCheckBox.en, {}},
    {u"RegCheckBox", kRegCheckBox, {}},
    {u"StackCheckBox", kStackCheckBox, {}},
    {u"MryPrintDlg1", kMryPrintDlg1.en, {}},
    {u"StdClockMenuItem", kStdClockMenuItem.en, {}},
    {u"StdChronoMenuItem", kStdChronoMenuItem.en, {}},
    {u"QueryPerformanceCountMenuItem", u"|(Recommended) QPC Query Performance Counter " u"by MS Windows SDK ", {}},
    {u"ZenToHanSpaceAction", kZenToHanSpaceAction.en, {}},
    {u"FileNew1Action", u"New File|", {}},
};

// The rows are applied from top to bottom. A row has either a text in second place or, where that
// is {}, a component in third place whose current hint is copied, so a source belongs above its
// copies. Memo shows what the order decides: kMemoFirstJa, then kMemoSecondJa, then kMemo.ja in
// the last row, which stands. UndoToolButton copies EditUndo1 one row after that is written.
// DeleteToolButton copies EditDelete1, which no row here writes, so it takes the hint that
// component already has.
const HintStep kJapanese[] = {
    {u"CtrlPanel", u"|コントロールパネル(Control Panel)", {}},
    {u"SpeedTrackBar", kSpeedTrackBarFirstJa, {}},
    {u"Memo", kMemoFirstJa, {}},
    {u"jKazuLabel", kJKazuLabelFirstJa, {}},
    {u"FileNew1Action", u"新規作成|", {}},
    {u"EditUndo1", kEditUndo1.ja, {}},
    {u"UndoToolButton", {}, u"EditUndo1"},
    {u"DeleteToolButton", {}, u"EditDelete1"},
    {u"FindMenuItem", kFindMenuItem.ja, {}},
    {u"FindToolButton", kFindToolButton.ja, {}},
    {u"ReplaceMenuItem", kReplaceMenuItem.ja, {}},
    {u"ReplaceToolButton", kReplaceToolButton.ja, {}},
    {u"RunFastAction", kRunFastAction.ja, {}},
    {u"RunAutoStepAction", kRunAutoStepAction.ja, {}},
    {u"RunAutoStepAgainAction", u"連続実行再開|連続実行再開ボタン： 連続実行を再開します。", {}},
    {u"RunOneStepAction", kRunOneStepAction.ja, {}},
    {u"KExitAction", u"COMET2 の強制終了|強制終了ボタン： COMET2を強制終了する｡ 暴走状態や無限ループから脱出する。　 しかし、「高速実行」と「最速実行リスク付き」では機能しない。", {}},
    {u"SpeedTrackBar", kSpeedTrackBar.ja, {}},
    {u"jKazuLabel", kJKazuLabel.ja, {}},
    {u"DspEffAdrCntAction", kDspEffAdrCntAction.ja, {}},
    {u"RollBackToolButton", kRollBack.ja, {}},
    {u"RollBackBitBtn", {}, u"RollBackToolButton"},
    {u"EffAdrCntToolButton", kEffAdrCnt.ja, {}},
    {u"EffAdrCntBitBtn", {}, u"EffAdrCntToolButton"},
    {u"HelpToolButton", kHelpToolButton.ja, {}},
    {u"RichEdit1", u"|検索のプログラミングのデバッグ用に臨時に設置しています。　当分、気にせず、存在しないものとお願いします。", {}},
    {u"AssembleAction", u"アセンブル|アセンブルボタン： 表示中のプログラム（ソースコード）を機械語（バイナリコード）に変換します｡  ソースコードを自動保存した後アセンブルを行います。", {}},
    {u"HaultToolButton", kHaultToolButton.ja, {}},
    {u"RunRiskyFastMenuItem", u"最速で最後まで実行します。キイ入力を調べる回数を高速実行より減らしているぶん速く、暴走や無限ループも「Esc」キイで強制終了できます。それでも Orvanta が応答しなくなったときは、デスクトップのシステムモニタか、端末の kill コマンドで終了させてください。", {}},
    {u"AssembleMenuItem", u"アセンブル|アセンブルには F4 キイを押すと便利です。 右隣の「実行」の場合も内部で必ず「アセンブル」の後「実行」に移ります。", {}},
    {u"FileOpen1", kFileOpen1.ja, {}},
    {u"FileSaveAction", kFileSaveAction.ja, {}},
    {u"FileSaveAs1", kFileSaveAs1.ja, {}},
    {u"ALineUpperCaseMenuItem", kALineUpperCaseMenuItem.ja, {}},
    {u"FindAFileInFilesMenuItem", kFindAFileInFilesMenuItem.ja, {}},
    {u"FileInFilesToolButton", {}, u"FindAFileInFilesMenuItem"},
    {u"SearchFindAFileInFilesAction", {}, u"FindAFileInFilesMenuItem"},
    {u"GoToLineMenuItem", kGoToLineMenuItem.ja, {}},
    {u"GoToLineToolButton", {}, u"GoToLineMenuItem"},
    {u"MoveToMryAdrMenuItem", kMoveToMryAdrMenuItem.ja, {}},
    {u"MoveToMryAdrToolButton", {}, u"MoveToMryAdrMenuItem"},
    {u"MoveToMryValMenuItem", kMoveToMryValMenuItem.ja, {}},
    {u"MoveToMryValToolButton", {}, u"MoveToMryValMenuItem"},
    {u"StyleMenuItem", kStyleMenuItem.ja, {}},
    {u"MemoMrySplitter", kMemoMrySplitter, {}},
    {u"MryStackSplitter", kMryStackSplitter, {}},
    {u"MsgSplitter", kMsgSplitter, {}},
    {u"Memo", kMemoSecondJa, {}},
    {u"StackStrGrid", u"Stack Area in Main Memory|メモリの中のスタックエリア：青色は、スタックポインタが指し示すメモリのアドレスとその内容である｡", {}},
    {u"MsgErrorStrGrid", u"|「エラー： 75 行目：・・・」などの表示がある場合、その行をクリックするとソースコードの該当行が表示される｡", {}},
    {u"MsgStrGrid", kMsgStrGrid.ja, {}},
    {u"TraceGroupBox", kTraceGroupBox.ja, {}},
    {u"ScodeCheckBox", kScodeCheckBox.ja, {}},
    {u"MryCheckBox", kMryCheckBox.ja, {}},
    {u"RegCheckBox", kRegCheckBox, {}},
    {u"StackCheckBox", kStackCheckBox, {}},
    {u"MryPrintDlg1", kMryPrintDlg1.ja, {}},
    {u"StdClockMenuItem", kStdClockMenuItem.ja, {}},
    {u"StdChronoMenuItem", kStdChronoMenuItem.ja, {}},
    {u"QueryPerformanceCountMenuItem", u"|推奨：QPC Query Performance Counter " u"MS Windows SDK の関数です。", {}},
    {u"ZenToHanSpaceAction", kZenToHanSpaceAction.ja, {}},
    {u"Memo", kMemo.ja, {}},
};

// The components only the English setter writes, as the window is made.
const DesignHint kDesign[] = {
    {u"FileNewTemplateToolButton", kFileNewTemplateToolButton.ja},
    {u"FileOpenToolButton", kFileOpenToolButton.ja},
    {u"FileSaveToolButton", kFileSaveToolButton.ja},
    {u"EditDelete1", kEditDelete1.ja},
    {u"CutToolButton", kCutToolButton.ja},
    {u"EditCut1", kEditCut1.ja},
    {u"CopyToolButton", kCopyToolButton.ja},
    {u"EditCopy1", kEditCopy1.ja},
    {u"PasteToolButton", kPasteToolButton.ja},
    {u"EditPaste1", kEditPaste1.ja},
    {u"AllLineUpperCaseAction", kAllLineUpperCaseAction.ja},
    {u"ALineUpperCaseAction", kALineUpperCaseAction.ja},
    {u"SearchFind1", kSearchFind1.ja},
    {u"SearchReplace1", kSearchReplace1.ja},
    {u"AssembleToolButton", kAssembleToolButton.ja},
    {u"RunAutoStepToolButton", kRunAutoStepToolButton.ja},
    {u"RunOneStepToolButton", kRunOneStepToolButton.ja},
    {u"RunAutoStepAgainToolButton", kRunAutoStepAgainToolButton.ja},
    {u"KExitToolButton", kKExitToolButton.ja},
    {u"RunFastToolButton", kRunFastToolButton.ja},
    {u"GotoLineAction", kGotoLineAction.ja},
    {u"MoveToMryAdrAction", kMoveToMryAdrAction.ja},
    {u"MoveToMryValAction", kMoveToMryValAction.ja},
    {u"BinaryCodeOffsetMenuItem", kBinaryCodeOffsetMenuItem.ja},
    {u"ReWriteMryValMenuItem", kReWriteMryValMenuItem.ja},
    {u"ClockCtrlBoxMenuItem", kClockCtrlBoxMenuItem.ja},
    {u"AllLinesUpperCaseMenuItem", kAllLinesUpperCaseMenuItem.ja},
};

// The components only the Japanese setter writes, in English.
const DesignHint kEnglishOwn[] = {
    {u"FindMenuItem", kFindMenuItem.en},
    {u"ReplaceMenuItem", kReplaceMenuItem.en},
};

// The menu items, tool buttons and commands the window leaves without a hint in both languages; a
// new one has its hint in each language above, or its row here.
const std::u16string_view kWithoutHint[] = {
    // Commands, and the items that carry them.
    u"EditSelectAll1", u"SelectAllMenuItem", u"SearchFindFirst1", u"SearchFindFirstMenuItem",
    u"SearchFindNext1", u"FindNextMenuItem", u"DialogFontEdit1", u"FontMenuItem",
    u"SettingOfAssemblerAction", u"SettingsAssemblerMenuItem", u"HelpTopicSearch1",
    u"MenuItemHelpGenereal", u"TimeAnalysisAction", u"FileSrcPrintSetup1", u"HelpOnHelp1",
    u"HelpContextAction1",
    // The menus that open others.
    u"FileMenuItem", u"EditMenuItem", u"FindMainMenuItem", u"ViewMenuItem",
    u"MemoRichMenuItem", u"AssembleMainMenuItem", u"RunMainMenuItem", u"ToolMenuItem",
    u"TimeAnalystMenuItem", u"HelpMenuItem",
    // Items of the menus.
    u"FileNewTemplateMenuItem", u"FileOpenMenuItem", u"ScodePrintMenuItem",
    u"MryPrintMenuItem", u"MrySelectPrintMEenuItem", u"ImportTxtMenuItem",
    u"FileExitMenuItem", u"CommentMenuItem", u"FindOptionMenuItem", u"MemoMenuItem",
    u"RichEditMenuItem", u"MenuItemJPN", u"MenuItemENU", u"RegMryIniSetMenuItem",
    u"ReWriteRegValMenuItem", u"ClockCtrlBoxSetteiMenuItem", u"MenuItemHelpJPN",
    u"MenuItemHelpENU", u"OnlineHelpMenuItem", u"N21", u"MenuItemHtmlHelp",
    u"HelpAboutMenuItem", u"AboutBoxLegacy6MenuItem", u"AboutBoxGlobalAreaMenuItem",
    // The message grids' pop-up items and the recent files of the open button's drop-down.
    u"Copytheselectedmessagesonclick1", u"MenuItem_0",
    u"DropDownMenuItem0", u"DropDownMenuItem1", u"DropDownMenuItem2", u"DropDownMenuItem3",
    u"DropDownMenuItem4", u"DropDownMenuItem5", u"DropDownMenuItem6", u"DropDownMenuItem7",
    u"DropDownMenuItem8", u"DropDownMenuItem9", u"DropDownMenuItem10",
    u"DropDownMenuItem11", u"DropDownMenuItem12", u"DropDownMenuItem13",
    u"DropDownMenuItem14",
};
// clang-format on

} // namespace

// The rows must be applied in the order of the span, without sorting or dropping repeated names.
// FileNew1Action gets "New|" near the top and "New File|" in the last row, and the second one
// stands. KExitAction goes from "Stop|" to its full text in the same way. GoToLineToolButton
// copies GotoLineAction and later GoToLineMenuItem; with those two rows exchanged it would end
// with the command's wording.
std::span<const HintStep> EnglishHintSteps() {
    return kEnglish;
}

// Not a mirror of the English steps: it writes FindMenuItem and ReplaceMenuItem, which they lack,
// and has no row for components such as EditCut1 or KExitToolButton. A component added to one
// table alone needs its text for the other language in DesignHints or EnglishOwnHints.
std::span<const HintStep> JapaneseHintSteps() {
    return kJapanese;
}

// Japanese texts for the components that have a row in kEnglish and none in kJapanese. No name
// occurs twice and nothing is copied, so the order of these rows has no effect. They do have to be
// in place before the Japanese steps first run, because the step for DeleteToolButton reads the
// hint of EditDelete1, which is set here.
std::span<const DesignHint> DesignHints() {
    return kDesign;
}

// The counterpart of DesignHints for the other language. If a step for one of these menu items is
// added to kEnglish, its row here has to go, since the item is then written by both setters.
std::span<const DesignHint> EnglishOwnHints() {
    return kEnglishOwn;
}

// None of these names has a row in the hint tables, so giving one of them a hint means removing it
// here. The entries are bare names, so each has to repeat the component's spelling exactly, odd
// ones such as MrySelectPrintMEenuItem included.
std::span<const std::u16string_view> ComponentsWithoutHint() {
    return kWithoutHint;
}

} // namespace orvanta::hint_texts
