// Record-file loads and saves that never replace a file they could not read.
#include "records/record_files.h"

#include "platform/translation.h"
#include "platform/prompts.h"

// Loads and saves record files through Files and reports failures through Prompts. A load that
// fails on an existing file puts its name in m_blocked, which save() checks before touching the
// disk, so a file must be loaded before it is saved for this to protect it.
std::string NotSavedOverMessage(const std::string& name)
{
    return FillIn(Translated("Records", "%1 could not be read when the program started, so it is not saved over. "
                                        "Your changes last until the program ends."),
                  {name});
}

LoadedRecord RecordFiles::load(const std::string& name, size_t maxBytes)
{
    FileRead read = m_files.read(name, maxBytes);
    if (read.ok())
        return {RecordLoad::Read, std::move(read.bytes), read.fileSize};
    if (read.missing())
        return {RecordLoad::Missing, {}};
    m_blocked.insert(name);
    m_prompts.message(FileErrorMessage(read.error, name), PromptIcon::Exclamation);
    return {RecordLoad::Unreadable, {}};
}

bool RecordFiles::save(const std::string& name, const Bytes& data)
{
    if (isBlocked(name)) {
        // insert() reports true only the first time a name goes in.
        if (m_refusalShown.insert(name).second)
            m_prompts.message(NotSavedOverMessage(name), PromptIcon::Exclamation);
        return false;
    }
    // Files::save() does no case lookup; without this one, saving "USERS.REC" would leave an
    // existing "users.rec" beside it.
    FileError error = m_files.save(FindFileIgnoringCase(".", name), data, Files::Links::Replace);
    if (error == FileError::None)
        return true;
    m_prompts.message(FileErrorMessage(error, name), PromptIcon::Exclamation);
    return false;
}
