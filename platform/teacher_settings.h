#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>

// The one reader of the teacher's settings: the password's digest and practice's keys, in the
// settings files SettingsFiles names, the system-wide ones first. PasswordLock and
// PracticeSettings ask it for their keys and judge the values themselves.
//
// A key in a system-wide file decides, and the user's files are then not read for it;
// otherwise the user's files; otherwise nothing, and the program's default holds.
//
// A system-wide file is the teacher's word and is read strictly. A section or key in it the
// program does not know ("[Practice]", "showAnswer", "[%General]", "password_sha256"), a line
// that is no setting, bytes that are no text or a file that cannot be read close every key:
// no password opens the lock, practice keeps its safe defaults (no answers while locked), and
// one line on standard error names the file, the line and the word. A line whose key starts
// with '#' is the comment it is meant to be.
//
// The user's files keep their own rules: keys the program does not read are passed over, and
// a file that cannot be read or understood, a key given twice, a value that is no text, or
// the digest's key spelt in a way Qt would take as another key, makes that key wrong, for its
// reader to tell with what follows from it.
class TeacherSettings
{
    Q_DECLARE_TR_FUNCTIONS(TeacherSettings)

public:
    // Every key the program reads from these files.
    static constexpr const char *kDigestKey = "readout/passwordSha256";
    static constexpr const char *kAnglesKey = "practice/angles";
    static constexpr const char *kShowAnswersKey = "practice/showAnswers";

    struct Reading {
        // Unset: no file holds the key. Found: text is the key's value, from file. Wrong: the
        // key in file cannot be used; problem says why, in words that follow the key's name.
        // Closed: file is a system-wide file the program cannot take at its word, already told.
        enum class State { Unset, Found, Wrong, Closed };
        State state = State::Unset;
        QString file;
        QString text;
        QString problem;
        // The file is a system-wide one: the teacher's word, not the user's.
        bool system = false;
    };

    // The session's files (SettingsFiles), telling on standard error.
    TeacherSettings();
    TeacherSettings(QStringList systemFiles, QStringList userFiles, std::FILE *errors = stderr);

    // Reads the files afresh: a teacher's change holds without a restart.
    Reading read(const char *key) const;
    // Puts a line on the error stream once: once in this reader's life, or, on standard
    // error, once in the program's, however many readers (the lock's, practice's) meet it.
    void tell(const QString &line) const;

private:
    QStringList m_systemFiles;
    QStringList m_userFiles;
    std::FILE *m_errors = stderr;
    mutable QStringList m_told;
};
