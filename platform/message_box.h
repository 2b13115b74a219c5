#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

// The confirmation box, behind a seam that tests replace with an answering one.
class MessageBox
{
    Q_DECLARE_TR_FUNCTIONS(MessageBox)

public:
    virtual ~MessageBox() = default;

    // Asks a question with はい and いいえ under a warning sign, modally; true for はい.
    // Escape and the frame's close control answer いいえ.
    virtual bool askYesNo(QWidget *parent, const QString &question, const QString &title);

    // The box grows with the window that asks: its font, spacing and sign by this scale.
    double layoutScale() const { return m_layoutScale; }
    void setLayoutScale(double scale) { m_layoutScale = scale; }

    // The box askYesNo shows, built but not shown.
    static std::unique_ptr<QMessageBox> yesNoBox(QWidget *parent, const QString &question,
                                                 const QString &title, double scale = 1.0);

private:
    double m_layoutScale = 1.0;
};
