/*
 * Loads the master database's guests, complaint ids, foods and system messages into static
 * containers, and answers most getters from memory. Guest, complaint and message getters look
 * their key up in a map, while food getters share one bounds-checked access by position. The
 * ending and favourite-food list queries bypass the containers and ask the data-access classes on
 * each call. Until initGameSystemData has run the containers are empty, so guest getters give
 * defaults and food getters throw.
 */
#include "data/GameSystemData.h"

#include "data/CharacterDAO.h"
#include "data/EndingDAO.h"
#include "data/FoodDAO.h"
#include "data/GuchiDAO.h"
#include "data/MasterRanges.h"
#include "data/SystemDAO.h"

#include "engine/Log.h"

std::map<int, CharacterData> GameSystemData::characters;
std::vector<int> GameSystemData::guestAllIds;
std::map<int, std::vector<int>> GameSystemData::guchiIdsByCharacter;
std::vector<FoodDTO> GameSystemData::foods;
std::vector<int> GameSystemData::allFoodIds;
std::map<std::string, std::string> GameSystemData::systemMessages;

void GameSystemData::initGameSystemData() {
    characters = CharacterDAO::getAll();
    guestAllIds = CharacterDAO::getCharacterListOrderNo();
    // Takes both containers, so it must come after the two loads above.
    MasterRanges::leaveOutUnnameableGuests(characters, guestAllIds);
    guchiIdsByCharacter = GuchiDAO::getAllIds();
    foods = FoodDAO::getAllFoods();
    // This list is appended to, where the other caches are assigned whole; without the clear a
    // second call would hold each food id twice.
    allFoodIds.clear();
    for (FoodDTO& f : foods) {
        // The loop variable is a reference, so the change is made in the cached food that the
        // getters read, and before its id is copied below.
        MasterRanges::bringIntoRange(f);
        allFoodIds.push_back(f.id);
    }
    systemMessages = SystemDAO::getAll();
}

int GameSystemData::getGuestMax() {
    return int(characters.size());
}

const std::vector<int>& GameSystemData::getGuestAllIds() {
    return guestAllIds;
}

std::string GameSystemData::getGuestName(int characterId) {
    return characters[characterId].name;
}

std::string GameSystemData::getGuestProfile(int characterId) {
    return characters[characterId].profile;
}

// The reference outlives lookups of other ids, as inserting into a std::map moves no entry; it
// ends when initGameSystemData replaces the map.
const std::vector<int>& GameSystemData::getGuestFavFoodIds(int characterId) {
    return characters[characterId].favoriteFoodIds;
}

const std::vector<int>& GameSystemData::getGuestNgIds(int characterId) {
    return characters[characterId].ngCharacterIds;
}

int GameSystemData::getGuestWeight(int characterId) {
    return characters[characterId].weight;
}

int GameSystemData::getGuestEndingId(int characterId) {
    return characters[characterId].endingId;
}

bool GameSystemData::getIsAdviseRevisit(int characterId) {
    return characters[characterId].adviseRevisitFlag;
}

std::string GameSystemData::getAdviseText(int characterId) {
    return characters[characterId].adviseText;
}

std::string GameSystemData::getAdviseOyajiText(int characterId) {
    return characters[characterId].adviseOyajiText;
}

// A guest without complaints has no entry from GuchiDAO::getAllIds; the lookup makes an empty
// list, so there is something to refer to.
const std::vector<int>& GameSystemData::getGuchiIdsForGuestId(int characterId) {
    return guchiIdsByCharacter[characterId];
}

int GameSystemData::getEndingMainEndId(int mainEnd) {
    return EndingDAO::getEndingMainEndId(mainEnd);
}

std::vector<int> GameSystemData::getEndingFlagGuestIds(int characterId) {
    return CharacterDAO::getEndingFlagGuestIds(characterId);
}

bool GameSystemData::isEndingGuchiId(int guchiId) {
    return GuchiDAO::isEndingGuchiId(guchiId);
}

int GameSystemData::getFoodInitLevel() {
    return FoodDAO::getFoodInitLevel();
}

std::vector<int> GameSystemData::getFavFood(int characterId) {
    return CharacterDAO::getFavFood(characterId);
}

std::vector<FoodPriceData> GameSystemData::getFavFoodData(int characterId) {
    return CharacterDAO::getFavFoodData(characterId);
}

int GameSystemData::getFoodMax() {
    return int(foods.size());
}

// Takes the id as a position, which is right only while the loaded ids run from 0 without gaps:
// ids 0, 1, 3 would put food 3 at position 2.
const FoodDTO& GameSystemData::food(int foodId) {
    if (foodId < 0 || size_t(foodId) >= foods.size()) {
        // Only reports; the at() below does the throwing. With 12 foods, id 12 logs "outside
        // 0..11" and then throws.
        engine::logWarning("GameSystemData: food id %d is outside 0..%d", foodId, int(foods.size()) - 1);
    }
    // A negative id becomes a huge size_t here, so at() rejects it as well.
    return foods.at(size_t(foodId));
}

std::string GameSystemData::getFoodName(int foodId) {
    return food(foodId).name;
}

std::string GameSystemData::getFoodDetail(int foodId) {
    return food(foodId).detail;
}

int GameSystemData::getFoodCostPrice(int foodId) {
    return food(foodId).costPrice;
}

int GameSystemData::getFoodSellPrice(int foodId) {
    return food(foodId).sellPrice;
}

int GameSystemData::getFoodReleaseConditions(int foodId) {
    return food(foodId).releaseConditions;
}

const std::vector<int>& GameSystemData::getAllFoodIds() {
    return allFoodIds;
}

std::string GameSystemData::getSystemMessage(const std::string& key) {
    return systemMessages[key];
}
