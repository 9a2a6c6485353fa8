#pragma once
// The find-in-files dialog: a search by part of a file name or by a string written in the files,
// in the SRC folder under the working folder, in the user's home folder, or (for a string) in a
// folder the learner picks; all sub-folders at any depth. OK runs one search, shows its hits in
// the result window or a message, and closes the dialog. Its choices live in [FindInFiles].

#include "platform/Text.h"
#include "platform/components/TButton.h"
#include "platform/components/TEdit.h"
#include "platform/components/TForm.h"
#include "platform/components/TGroupBox.h"
#include "platform/components/TLabel.h"
#include "platform/components/TRadioButton.h"
#include "platform/components/TStatusBar.h"

#include <optional>
#include <string>
#include <vector>

namespace orvanta {

struct SearchFiles;

class TFindFilenameForm : public TForm {
public:
    TFindFilenameForm();
    ~TFindFilenameForm() override;
    TFindFilenameForm(const TFindFilenameForm &) = delete;
    TFindFilenameForm &operator=(const TFindFilenameForm &) = delete;

    /// The language, the texts of that language and the ini keys.
    void FormCreate();
    /// The ini keys from the current texts and buttons.
    void FormDestroy();
    /// Runs the search the radio buttons choose; the dialog closes after it.
    void OkBitBtnClick();
    void HelpBitBtnClick();
    /// The long hint into the main window's StatusBar2 and this dialog's StatusBar1.
    void ShowHintAtStatusBars(const std::u16string &hint);

    /// 0 after showing the hits, negative after a message.
    int FindByFractionFilename();
    int FindByString();
    /// The folder the learner picks for a string search; SRC when the chooser is cancelled.
    std::u16string SelectDir();

    /// The line indexes of a string search's hits while its result window is open; null
    /// otherwise (a name search).
    [[nodiscard]] const std::vector<int> *LineIndexes() const {
        return lines_ ? &*lines_ : nullptr;
    }

    static constexpr int kClientWidth = 335;
    static constexpr int kClientHeight = 342;
    static constexpr int kHelpContext = 94;

    TGroupBox FindFileGroupBox{u"FindFileGroupBox"};
    TRadioButton FNameRadioButton{u"FNameRadioButton"};
    TLabel FractionFilenameLabel{u"FractionFilenameLabel"};
    TEdit FractionFilenameEdit{u"FractionFilenameEdit"};
    TRadioButton StrRadioButton{u"StrRadioButton"};
    TLabel InputLabel{u"InputLabel"};
    TEdit InputEdit{u"InputEdit"};
    TGroupBox DirSetGroupBox{u"DirSetGroupBox"};
    TRadioButton SrcDirRadioButton{u"SrcDirRadioButton"};
    TRadioButton ProfileRadioButton{u"ProfileRadioButton"};
    TButton OkBitBtn{u"OkBitBtn"};
    TButton CancelBitBtn{u"CancelBitBtn"};
    TButton HelpBitBtn{u"HelpBitBtn"};
    TStatusBar StatusBar1{u"StatusBar1"};
    TComponent ApplicationEvents1{u"ApplicationEvents1", TComponentKind::Other};

    Language lang = Language::Japanese;
    std::u16string SearchDir;
    std::u16string SearchText;

private:
    void DesignControls();
    void SetTexts();
    void ReadIniFile();
    /// The search folder of the radio buttons (the chooser for a string search in the user's
    /// folder).
    std::u16string ChooseSearchDir(bool byString);
    /// The result window over the hits; col1 and col2 are the widths of the name and path
    /// columns.
    void ShowResults(SearchFiles &files, int col1, int col2);

    std::optional<std::vector<int>> lines_;
};

/// The dialog while it is shown, else null.
extern TFindFilenameForm *FindFilenameForm;

/// Shows the find-in-files dialog modally and frees it.
void ShowFindFilenameForm();

} // namespace orvanta
