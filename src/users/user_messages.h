// The texts the user dialogs show.
#pragma once
#include "platform/translation.h"

namespace UserText {
// QT_TRANSLATE_NOOP only marks a text for translation and leaves the English as its value, so the
// lookup comes later. The context must match the one it is looked up with; SelectUserDialog uses
// Users too.
inline constexpr char CannotOpenList[] = QT_TRANSLATE_NOOP("Users", "Can NOT open the file USERS.REC. A new USERS.REC will be created.");
inline constexpr char WrongPassword[] = QT_TRANSLATE_NOOP("Users", "The password you entered is not correct!");
// Shown by ReportNameEdit when an edit comes back with noMatch set.
inline constexpr char NoValidUser[] = QT_TRANSLATE_NOOP("Users", "No valid user name is selected!  Please select it again.");
inline constexpr char NameUsed[] = QT_TRANSLATE_NOOP("Users", "The user name you just entered has been used already. Please enter another one.");
inline constexpr char FileNameUsed[] = QT_TRANSLATE_NOOP("Users", "The filename you just entered has been used already.  Please enter another one.");
inline constexpr char AllFields[] = QT_TRANSLATE_NOOP("Users", "All fields must be filled");
inline constexpr char EnterNewName[] = QT_TRANSLATE_NOOP("Users", "Please Enter A New User Name");
// A translation must keep %1, the place of the limit.
inline constexpr char TooLong[] = QT_TRANSLATE_NOOP("Users", "Please enter no more than %1 characters.");
// Our own: the plain-name rules, the damaged list, the password library.
inline constexpr char NotPlainFileName[] =
    QT_TRANSLATE_NOOP("Users", "Please enter a plain file name: 1 to 8 characters, without \\, / or : or control characters, "
    "not beginning with a dot.");
inline constexpr char NameHasControl[] = QT_TRANSLATE_NOOP("Users", "A user name can not hold control characters. Please enter another one.");
// A yes or no question: Yes has the file moved aside, No makes the read Failed.
inline constexpr char ListDamaged[] =
    QT_TRANSLATE_NOOP("Users", "The file USERS.REC is damaged. Do you want to keep it as USERS.REC.bad and start a new list of users?");
// The size is written out here, so it must be changed together with MaxRecordFileBytes.
inline constexpr char ListTooLarge[] =
    QT_TRANSLATE_NOOP("Users", "The file USERS.REC is too large to be a list of users (over 16 MiB). It is left as it is.");
// Shown when the learner agreed but the move failed; the read is then Failed, so open creates no
// list.
inline constexpr char ListDamagedNotKept[] =
    QT_TRANSLATE_NOOP("Users", "The file USERS.REC is damaged and could not be kept as USERS.REC.bad. It is left as it is.");
inline constexpr char RecordFileNotPlain[] =
    QT_TRANSLATE_NOOP("Users", "The record file name %s of this user is not a plain file name in this folder. It is not used.");
inline constexpr char CannotHash[] = QT_TRANSLATE_NOOP("Users", "The password could not be stored. Please try again.");
inline constexpr char NoPasswordLibrary[] = QT_TRANSLATE_NOOP("Users", "The password library could not be started. Pimwick will end.");
}  // namespace UserText

// Loading, peeking, saving and moving aside all use this name. The texts above spell it out
// themselves and do not follow a change here.
inline constexpr char UserListFileName[] = "USERS.REC";
