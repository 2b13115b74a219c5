#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's settings files, named in this one place, and the one way they are read.
//
// The teacher's password lives in the configuration files Qt's settings would use for the
// organisation "Amberlin" and the program "amberlin" (system folders first, then the user's);
// the window's place lives apart, in the user's state folder, so that quitting never writes
// a file that may hold the password's digest.
class SettingsFiles
{
public:
    static constexpr const char *kOrganisation = "Amberlin";
    static constexpr const char *kApplication = "amberlin";
    // Anything larger is no settings file of ours, and is not read.
    static constexpr qint64 kMaxFileBytes = 64 * 1024;

    // One file as found on disk. Absent: nothing there, so it says nothing.
    struct Contents {
        enum class State { Absent, Read, Unreadable };
        State state = State::Absent;
        QByteArray bytes;
        QString why; // when unreadable, what is wrong, in words that follow the file's name
    };

    // The configuration files of this session, the one read first first: the folders of
    // XDG_CONFIG_DIRS (else Qt's system settings folder) and the user's settings folder,
    // each with the program's own file and the organisation's file behind it.
    static QStringList systemFiles();
    static QStringList userFiles();
    // Where the window's size and place are kept: $XDG_STATE_HOME (else ~/.local/state)
    // /Amberlin/window.ini.
    static QString placementFile();
    // The user's choices of what the figure shows (the labels): a file of their own in the
    // user's settings folder, $XDG_CONFIG_HOME (else ~/.config)/Amberlin/choices.ini, beside
    // the file that may hold the teacher's digest and never that file.
    static QString choicesFile();

    // Reads a regular file of at most kMaxFileBytes without ever waiting: a FIFO, a device or
    // a folder in the file's place is found by its type before anything is read, and the
    // open itself does not wait for a FIFO's writer.
    static Contents read(const QString &path);
};
