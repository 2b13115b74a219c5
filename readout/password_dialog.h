#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TwipLayout;

// The password entry: a masked box, OK and cancel. It is shown modeless and only ever hidden;
// the typed text is emptied each time it hides, so that no one can reopen it and find the
// password still in the box.
class PasswordDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PasswordDialog(QWidget *parent = nullptr);

    QLineEdit *passwordBox() const { return m_passwordBox; }

    // The dialog grows with the main window: its places and its font by the same scale.
    double layoutScale() const;
    void setLayoutScale(double scale);

signals:
    // OK was pressed with this text; the dialog hides itself right after.
    void passwordEntered(const QString &typed);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void onOk();
    void onCancel();
    void hideAndForget();

    QLineEdit *m_passwordBox = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QLabel *m_promptLabel = nullptr;
    TwipLayout *m_layout = nullptr;
};
