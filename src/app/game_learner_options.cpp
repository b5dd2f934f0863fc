// Game: each learner's own options. The options in force stay in PIMWICK.REC;
// the current learner's copy is saved beside their history with every save,
// and taken again whenever another learner becomes the current one.
#include "app/game.h"

#include "app/command_ids.h"
#include "app/learner_name.h"
#include "app/learner_options.h"
#include "app/settings_file.h"
#include "keyboard/background.h"
#include "keyboard/custom_tags.h"
#include "keyboard/key_maps.h"
#include "keyboard/picture_fonts.h"
#include "platform/menus.h"
#include "platform/prompts.h"
#include "platform/translation.h"
#include "records/damaged_files.h"
#include "records/files.h"
#include "records/message_text.h"
#include "records/record_files.h"
#include "typing/key_sets.h"
#include "typing/play_field_renderer.h"
#include "users/user_list_store.h"
#include "users/users.h"

#include <algorithm>
#include <QtGlobal>

namespace {
constexpr char Context[] = "LearnerOptions";
constexpr const char* MissingText = QT_TRANSLATE_NOOP(
    "LearnerOptions", "The options file %s was not found. This learner starts again from the default options.");
constexpr const char* DamagedText = QT_TRANSLATE_NOOP(
    "LearnerOptions", "The options file %s is damaged. This learner starts again from the default options.");

// The menu checks an applied record only ever sets; cleared before another learner's are applied.
constexpr int ChecksOfTheOptions[] = {Cmd::KeyMapAsDefault, Cmd::PictureFontAsDefault, Cmd::UsePictureFont,
                                      Cmd::BackgroundAsDefault, Cmd::UseCustomTag};
}  // namespace

Game::LearnerBefore Game::learnerBefore()
{
    LearnerBefore before{users().currentUser.fileNameText(), {}};
    UserListStore store(recordFiles(), m_platform.files, m_platform.prompts);
    if (std::optional<UserList> list = store.peek())
        before.listed = list->names();
    return before;
}

bool Game::saveLearnerOptions(const SettingsRecord& record)
{
    const std::string file = LearnerOptionsFileName(users().currentUser.fileNameText());
    if (file.empty())
        return false;
    LearnerOptions learner = DefaultLearnerOptions();
    CopyOptionFields(record, learner.record);
    // During Pim's practice the learner's own key set is the one given back afterwards.
    const KeySetSource source = m_pimsPractice ? m_pimsPractice->ownSource : options.keySetSource;
    learner.keySetSource = source;
    learner.userKeySet = source == KeySetSource::UserDefined ? m_learnerKeySet : std::string();
    return recordFiles().save(file, SerializeLearnerOptions(learner));
}

void Game::defineUserKeySet()
{
    keySets().defineUserKeySet();
    if (options.keySetSource != KeySetSource::UserDefined)
        return;
    m_learnerKeySet = keySets().pool.text();
    saveLearnerOptions(liveSettings());  // the set is the learner's own; PIMWICK.REC does not keep it
}

// An earlier version kept one set of options for everybody: they become Pim_wick's.
void Game::keepOlderFolderOptions()
{
    const std::string file = LearnerOptionsFileName(DefaultUserFileName);
    if (!m_settingsWereRead || !m_platform.files.read(file, 1).missing())
        return;
    LearnerOptions learner = DefaultLearnerOptions();
    CopyOptionFields(settings, learner.record);
    recordFiles().save(file, SerializeLearnerOptions(learner));
}

LearnerOptions Game::readLearnerOptions(const std::string& file, bool newLearner)
{
    LoadedRecord load = recordFiles().load(file, LearnerOptionsLayout::FileSize);
    if (load.outcome == RecordLoad::Unreadable)
        return DefaultLearnerOptions();  // the file error named it; the file stays as it is
    if (load.outcome == RecordLoad::Read) {
        if (std::optional<LearnerOptions> learner = ParseLearnerOptions(load.bytes))
            return *learner;
        m_platform.prompts.message(WithName(Translate(Context, DamagedText).c_str(), file), PromptIcon::Exclamation);
        KeepDamagedFile(file);  // as FILE.bad, unless one is there already
    } else if (!newLearner) {
        m_platform.prompts.message(WithName(Translate(Context, MissingText).c_str(), file), PromptIcon::Exclamation);
    }
    const LearnerOptions defaults = DefaultLearnerOptions();
    recordFiles().save(file, SerializeLearnerOptions(defaults));
    return defaults;
}

bool Game::takeLearnerOptions(const LearnerBefore& before, bool atStartUp)
{
    const UserRecord& user = users().currentUser;
    const std::string file = LearnerOptionsFileName(user.fileNameText());
    if (file.empty() || (!atStartUp && user.fileNameText() == before.fileName))
        return false;  // the same learner, or one whose history name keeps no options
    const bool listed = std::count(before.listed.begin(), before.listed.end(), user.nameText()) != 0;
    // Someone just added, or listed but never recorded, has no options yet and is told nothing.
    const bool newLearner = !listed || !m_platform.files.opensForReading(user.fileNameText());
    endPimsPractice();
    const LearnerOptions learner = readLearnerOptions(file, newLearner);
    // Nobody was current only before the window exists: nothing is drawn then.
    if (!atStartUp && !before.fileName.empty()) {
        applyLearnerOptions(learner);
        return true;
    }
    // Before the window: the map is read again when it differs; the rest
    // applies at window creation.
    options.keySetSource = learner.keySetSource;
    m_learnerKeySet = learner.userKeySet;
    if (SameOptionFields(learner.record, settings))
        return false;
    const bool sameMap = learner.record.hasFlag(OptionFlag::KeyMapDefault) == settings.hasFlag(OptionFlag::KeyMapDefault) &&
                         SlotString(learner.record.defaultMapPath) == SlotString(settings.defaultMapPath);
    CopyOptionFields(learner.record, settings);
    options.showHand = settings.showHand;
    if (!sameMap) {
        BuildBuiltInLayout(keyMap);
        keyMap.mapFileLoaded = 0;
        keyMap.currentMapPath.clear();
        if (settings.hasFlag(OptionFlag::KeyMapDefault))
            keyMaps().loadMapAtStartup(SlotString(settings.defaultMapPath));
    }
    recordFiles().save(SettingsFileName, SerializeSettings(settings));
    return false;
}

void Game::composePlayField()
{
    background().paintBackground();
    DrawLearnerName(playField, users().currentUser.nameText(), renderer().fonts.typingFont(12));
}

void Game::applyLearnerOptions(const LearnerOptions& learner)
{
    leaveSpecialModes();
    CopyOptionFields(learner.record, settings);
    options.showHand = settings.showHand;
    for (int id : ChecksOfTheOptions)
        m_platform.menus.setChecked(id, false);
    // The learner's default map, or the built-in layout.
    BuildBuiltInLayout(keyMap);
    keyMap.mapFileLoaded = 0;
    keyMap.charIndexBase = 32;
    keyMap.currentMapPath.clear();
    if (settings.hasFlag(OptionFlag::KeyMapDefault)) {
        keyMap.currentMapPath = SlotString(settings.defaultMapPath).substr(0, MapPathCapacity);
        const MapLoad load = keyMaps().loadMapFile(keyMap.currentMapPath);
        if (load == MapLoad::Loaded)
            keyMap.mapFileLoaded = 1;
        else if (load == MapLoad::Damaged)
            m_platform.prompts.message(MapDamagedMessage(keyMap.currentMapPath), PromptIcon::Exclamation);
    }
    pictureFonts().useBuiltInGlyphs();
    applyMenuState();
    renderer().createFonts();
    options.keySetSource = learner.keySetSource;
    m_learnerKeySet = learner.userKeySet;
    applyLearnerKeySet();
    showComposedField();
    saveSettings();
}

void Game::applyLearnerKeySet()
{
    if (options.keySetSource != KeySetSource::UserDefined)
        return;  // a lesson builds its level's set when it starts
    clearKeySetChecks();
    m_platform.menus.setChecked(Cmd::UserKeySet, true);
    options.selectedLevel = 1;
    keySets().pool.setText(m_learnerKeySet);
}
