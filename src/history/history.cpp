// The per-user practice history: appending a game's record, and Class History.
#include "history/history.h"

#include "platform/prompts.h"
#include "history/class_history_flow.h"
#include "history/history_file.h"
#include "records/message_text.h"
#include "records/plain_names.h"
#include "records/damaged_files.h"
#include "records/files.h"
#include "records/record_files.h"
#include "users/user_messages.h"
#include "users/user_record.h"

// Adds a game's record to the current user's history file and reads that file back for the Class
// History dialog. Both paths take the file name from m_currentUser, check it with usableFileName
// and load through m_files. An append changes the image in memory and then saves the whole of it;
// the listing path writes nothing. Missing and damaged files branch off to createFile and
// replaceDamaged, which need a yes from the user first.
void History::show(const std::string& text) { m_prompts.message(text, PromptIcon::Exclamation); }

bool History::usableFileName(const std::string& fileName)
{
    if (IsPlainRecordFileName(fileName))
        return true;
    show(WithName(UserText::RecordFileNotPlain, fileName));
    return false;
}

AppendOutcome History::appendHistoryRecord(const HistoryRecord& record)
{
    const std::string fileName = m_currentUser.fileNameText();
    if (!usableFileName(fileName))
        return AppendOutcome::NotWritten;
    LoadedRecord load = m_files.load(fileName, MaxRecordFileBytes);
    if (load.outcome == RecordLoad::Unreadable)
        return AppendOutcome::NotWritten;  // the file error is shown; the file stays as it is
    // Unreadable has returned above, so the offer of a new file, which would take this name, comes
    // only when nothing was found under it.
    if (load.outcome == RecordLoad::Missing) {
        if (!m_prompts.askYesNo(WithName(HistoryText::CannotOpen, fileName) + HistoryText::CreateNew))
            return AppendOutcome::NotWritten;
        return createFile(fileName, record);
    }
    HistoryFile file(std::move(load.bytes));
    // This must come before append, which computes its write offset from the header's next slot
    // and does not check it again.
    if (file.damaged())
        return replaceDamaged(fileName, record);
    file.append(record);
    // Until this save the record exists only in memory, so a failed save counts as NotWritten.
    return save(fileName, file.bytes()) ? AppendOutcome::Written : AppendOutcome::NotWritten;
}

// Over the bare name: a link planted there is replaced, never written through.
bool History::save(const std::string& fileName, const Bytes& bytes)
{
    return m_files.save(fileName, bytes, Files::Links::Replace);
}

AppendOutcome History::replaceDamaged(const std::string& fileName, const HistoryRecord& record)
{
    if (!m_prompts.askYesNo(WithName(HistoryText::DamagedAppend, fileName)))
        return AppendOutcome::NotWritten;
    // Keeping the old file has to succeed before createFile runs, because createFile saves under
    // the same name.
    if (!KeepDamagedFile(fileName)) {
        show(WithName(HistoryText::DamagedNotKept, fileName));
        return AppendOutcome::NotWritten;
    }
    return createFile(fileName, record);
}

AppendOutcome History::createFile(const std::string& fileName, const HistoryRecord& record)
{
    return save(fileName, HistoryFile::create(record).bytes()) ? AppendOutcome::Written : AppendOutcome::NotWritten;
}

// A name that is not plain is passed over without a message, unlike in usableFileName. The read
// asks only whether the file is missing, so its bytes are not used.
void History::createEmptyFile(const std::string& fileName)
{
    // The file module's lookup ignores case, as the appends and listings do.
    if (IsPlainRecordFileName(fileName) && m_exports.read(fileName, 1).missing())
        save(fileName, HistoryFile::createEmpty().bytes());
}

std::vector<HistoryRecord> History::readListing()
{
    const std::string fileName = m_currentUser.fileNameText();
    if (!usableFileName(fileName))
        return {};
    LoadedRecord load = m_files.load(fileName, MaxRecordFileBytes);
    if (load.outcome == RecordLoad::Missing) {
        show(WithName(HistoryText::CannotOpen, fileName));
        return {};
    }
    if (load.outcome == RecordLoad::Unreadable)
        return {};  // the file error is shown
    HistoryFile file(std::move(load.bytes));
    // Damage ends an append unless the user agrees to a new file, but here it only adds a message:
    // the listing still returns what can be recovered.
    if (file.damaged())
        show(WithName(HistoryText::DamagedListing, fileName));
    return file.listing();
}

void History::viewClassHistory(const ClassHistoryLook& look, const std::string& startDirectory)
{
    // readListing runs while the flow is being built, so its messages appear before the dialog. An
    // empty result still opens the dialog.
    ClassHistoryFlow flow(m_currentUser.nameText(), readListing(), look.glyphs, m_prompts, m_exports, m_printer,
                          startDirectory);
    m_dialog.classHistory(flow, look);
}
