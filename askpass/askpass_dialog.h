#pragma once

// The helper's dialog: the challenge it will answer and one pass-phrase field;
// the calculator's fields for a prompt that only looks like a one-time-password
// prompt; or, for any other prompt, a masked field whose text goes to the host
// as it stands.

#include "askpass/book_seam.h"
#include "askpass/prompt.h"
#include "core/wipe.h"

#include <QDialog>
#include <QString>

#include <string_view>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace askpass {

class AskpassDialog : public QDialog {
public:
    enum class Mode { Challenge, Calculator, Plain };

    AskpassDialog(Mode mode, const Prompt& prompt, QWidget* parent = nullptr);
    ~AskpassDialog() override;

    /** After exec() gave Accepted: the line for ssh, newline included. Wiped when the dialog goes. */
    [[nodiscard]] const ByteString& Answer() const { return m_answer; }
    /** The challenge answered, for the book. */
    [[nodiscard]] const AnswerTarget& Target() const { return m_target; }
    /** What the book said of the pass phrase: its notes go with the answer. */
    [[nodiscard]] const SeedBookVerdict& Verdict() const { return m_verdict; }
    /** Whether the user went on past the book's questions on the pass phrase. */
    [[nodiscard]] bool Forced() const { return m_forced; }

    // The controls, by what they are; the tests drive them.
    [[nodiscard]] QLineEdit* SecretField() const { return m_secret; }
    [[nodiscard]] QLineEdit* ChallengeField() const { return m_challenge; }
    [[nodiscard]] QComboBox* MethodList() const { return m_method; }
    [[nodiscard]] QCheckBox* ShowToggle() const { return m_show; }
    [[nodiscard]] QLabel* PromptLabel() const { return m_promptText; }
    [[nodiscard]] QPushButton* AnswerButton() const { return m_answerButton; }

private:
    void OnAnswer();
    bool AnswerChallenge();
    bool TakePlainText();
    /** The book's questions on the pass phrase, asked before it is wiped; false when the user stops. */
    bool PassPassPhraseQuestions(std::u16string_view passPhrase);
    /** The field's text, taken out of the field so that only this copy holds it. */
    QString TakeSecret();

    Mode m_mode;
    AnswerTarget m_target;
    QString m_fixedChallenge;
    ByteString m_answer;
    SeedBookVerdict m_verdict;
    bool m_forced = false;
    QLineEdit* m_secret = nullptr;
    QLineEdit* m_challenge = nullptr;
    QComboBox* m_method = nullptr;
    QCheckBox* m_show = nullptr;
    QLabel* m_promptText = nullptr;
    QPushButton* m_answerButton = nullptr;
};

/** The book's question of where the answer goes, in a box whose default answers nothing; true when the user chose to answer. */
bool PassBookQuestion(QWidget* parent, const AnswerTarget& target);

/** The notes that come with an answer, translated as the window shows them, one a line. */
[[nodiscard]] QString BookNotes(SeedBookVerdict verdict, bool forced);

}  // namespace askpass
