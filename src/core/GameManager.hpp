#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameNumbers.hpp"
#include "core/SillSignals.hpp"
#include "core/SingletonComponent.hpp"
#include "core/potted.hpp"
#include "core/saboten.hpp"
#include "core/shop.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Ref.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"

namespace madobe {

// Everything the game remembers, and the start-up that turns the save and the time gone by
// into the running sill. Other controllers change the fields and then call the matching save.
class GameManager : public SingletonComponent<GameManager> {
public:
    static constexpr int SABOTEN_MAX = kKinds;
    int money = 0;
    Ref<Image> pot;                                 // scene
    std::vector<std::shared_ptr<Sprite>> pots;      // scene: by pot number, 39
    std::vector<std::shared_ptr<Sprite>> shop;      // scene: shop icons by item slot, 21
    std::vector<std::shared_ptr<Sprite>> sandPict;  // scene: 0 plain soil, 1-8 the sands of slots 12-19
    int water = 0;
    int potted = 0;
    static constexpr int RESPAWN_TIME_WATER = 1;  // days
    DateTime lastDateTime;
    int vol = 0;
    bool Arubaito = false;
    bool hori = false;
    std::array<float, kSlots> TaneX{};
    std::array<float, kSlots> TaneY{};
    std::array<int, kSlots> TanePict{};
    std::array<float, kSlots> TaneSizeNow{};
    std::array<int, kSlots> TaneKind{};
    std::array<std::string, kSlots> Times{};
    std::array<int, kSlots> Love{};
    std::array<bool, kSlots> Rea{};
    std::array<int, kItems> Item{};
    std::array<int, SABOTEN_MAX> seed_get{};
    // scene: from CatalogueLoader (the type names are qualified because fields share them)
    std::shared_ptr<const saboten> SabotenData;
    std::shared_ptr<const madobe::potted> PottedNode;
    std::shared_ptr<const madobe::shop> ShopData;
    Ref<Image> SoilPict;  // scene
    Ref<GameObject> cat;  // scene
    Ref<AudioSource> audioSource;
    float time = 1;
    float maxTime = 1;
    // set by the scene: what start-up and the saves ask of the screens and plants above
    SillSignals signals;

    // row k of the cactus catalogue, nullptr past its end
    const saboten::Param* Kind(int k) const;

    static constexpr std::string_view KEY_MONEY = "MONEY";
    static constexpr std::string_view KEY_WATER = "WATER";
    static constexpr std::string_view KEY_WATER_TIME = "WATER_TIME";
    static constexpr std::string_view KEY_POTTED = "POTTED";
    static constexpr std::string_view KEY_VOL = "VOL";
    static constexpr std::string_view KEY_ADS = "ADS";
    static constexpr std::string_view KEY_HORI = "HORI";
    static constexpr std::string_view KEY_SYOKAI = "SYOKAI";
    // Per-slot keys; KEY_PICT[i] and the like give them by slot.
    static constexpr std::string_view KEY_PICT0 = "PICT0";
    static constexpr std::string_view KEY_PICT1 = "PICT1";
    static constexpr std::string_view KEY_PICT2 = "PICT2";
    static constexpr std::string_view KEY_PICT3 = "PICT3";
    static constexpr std::string_view KEY_PICT4 = "PICT4";
    static constexpr std::string_view KEY_PICT5 = "PICT5";
    static constexpr std::string_view KEY_PICT6 = "PICT6";
    static constexpr std::string_view KEY_PICT7 = "PICT7";
    static constexpr std::string_view KEY_PICT8 = "PICT8";
    static constexpr std::string_view KEY_PICT9 = "PICT9";
    static constexpr std::array<std::string_view, 10> KEY_PICT{KEY_PICT0, KEY_PICT1, KEY_PICT2, KEY_PICT3,
                                                               KEY_PICT4, KEY_PICT5, KEY_PICT6, KEY_PICT7,
                                                               KEY_PICT8, KEY_PICT9};
    static constexpr std::string_view KEY_X0 = "X0";
    static constexpr std::string_view KEY_X1 = "X1";
    static constexpr std::string_view KEY_X2 = "X2";
    static constexpr std::string_view KEY_X3 = "X3";
    static constexpr std::string_view KEY_X4 = "X4";
    static constexpr std::string_view KEY_X5 = "X5";
    static constexpr std::string_view KEY_X6 = "X6";
    static constexpr std::string_view KEY_X7 = "X7";
    static constexpr std::string_view KEY_X8 = "X8";
    static constexpr std::string_view KEY_X9 = "X9";
    static constexpr std::array<std::string_view, 10> KEY_X{KEY_X0, KEY_X1, KEY_X2, KEY_X3, KEY_X4,
                                                            KEY_X5, KEY_X6, KEY_X7, KEY_X8, KEY_X9};
    static constexpr std::string_view KEY_Y0 = "Y0";
    static constexpr std::string_view KEY_Y1 = "Y1";
    static constexpr std::string_view KEY_Y2 = "Y2";
    static constexpr std::string_view KEY_Y3 = "Y3";
    static constexpr std::string_view KEY_Y4 = "Y4";
    static constexpr std::string_view KEY_Y5 = "Y5";
    static constexpr std::string_view KEY_Y6 = "Y6";
    static constexpr std::string_view KEY_Y7 = "Y7";
    static constexpr std::string_view KEY_Y8 = "Y8";
    static constexpr std::string_view KEY_Y9 = "Y9";
    static constexpr std::array<std::string_view, 10> KEY_Y{KEY_Y0, KEY_Y1, KEY_Y2, KEY_Y3, KEY_Y4,
                                                            KEY_Y5, KEY_Y6, KEY_Y7, KEY_Y8, KEY_Y9};
    static constexpr std::string_view KEY_SIZE_NOW0 = "SIZE_NOW0";
    static constexpr std::string_view KEY_SIZE_NOW1 = "SIZE_NOW1";
    static constexpr std::string_view KEY_SIZE_NOW2 = "SIZE_NOW2";
    static constexpr std::string_view KEY_SIZE_NOW3 = "SIZE_NOW3";
    static constexpr std::string_view KEY_SIZE_NOW4 = "SIZE_NOW4";
    static constexpr std::string_view KEY_SIZE_NOW5 = "SIZE_NOW5";
    static constexpr std::string_view KEY_SIZE_NOW6 = "SIZE_NOW6";
    static constexpr std::string_view KEY_SIZE_NOW7 = "SIZE_NOW7";
    static constexpr std::string_view KEY_SIZE_NOW8 = "SIZE_NOW8";
    static constexpr std::string_view KEY_SIZE_NOW9 = "SIZE_NOW9";
    static constexpr std::array<std::string_view, 10> KEY_SIZE_NOW{
        KEY_SIZE_NOW0, KEY_SIZE_NOW1, KEY_SIZE_NOW2, KEY_SIZE_NOW3, KEY_SIZE_NOW4,
        KEY_SIZE_NOW5, KEY_SIZE_NOW6, KEY_SIZE_NOW7, KEY_SIZE_NOW8, KEY_SIZE_NOW9};
    static constexpr std::string_view KEY_KIND0 = "KIND0";
    static constexpr std::string_view KEY_KIND1 = "KIND1";
    static constexpr std::string_view KEY_KIND2 = "KIND2";
    static constexpr std::string_view KEY_KIND3 = "KIND3";
    static constexpr std::string_view KEY_KIND4 = "KIND4";
    static constexpr std::string_view KEY_KIND5 = "KIND5";
    static constexpr std::string_view KEY_KIND6 = "KIND6";
    static constexpr std::string_view KEY_KIND7 = "KIND7";
    static constexpr std::string_view KEY_KIND8 = "KIND8";
    static constexpr std::string_view KEY_KIND9 = "KIND9";
    static constexpr std::array<std::string_view, 10> KEY_KIND{KEY_KIND0, KEY_KIND1, KEY_KIND2, KEY_KIND3,
                                                               KEY_KIND4, KEY_KIND5, KEY_KIND6, KEY_KIND7,
                                                               KEY_KIND8, KEY_KIND9};
    static constexpr std::string_view KEY_TIME0 = "TIME0";
    static constexpr std::string_view KEY_TIME1 = "TIME1";
    static constexpr std::string_view KEY_TIME2 = "TIME2";
    static constexpr std::string_view KEY_TIME3 = "TIME3";
    static constexpr std::string_view KEY_TIME4 = "TIME4";
    static constexpr std::string_view KEY_TIME5 = "TIME5";
    static constexpr std::string_view KEY_TIME6 = "TIME6";
    static constexpr std::string_view KEY_TIME7 = "TIME7";
    static constexpr std::string_view KEY_TIME8 = "TIME8";
    static constexpr std::string_view KEY_TIME9 = "TIME9";
    static constexpr std::array<std::string_view, 10> KEY_TIME{KEY_TIME0, KEY_TIME1, KEY_TIME2, KEY_TIME3,
                                                               KEY_TIME4, KEY_TIME5, KEY_TIME6, KEY_TIME7,
                                                               KEY_TIME8, KEY_TIME9};
    static constexpr std::string_view KEY_LOVE0 = "LOVE0";
    static constexpr std::string_view KEY_LOVE1 = "LOVE1";
    static constexpr std::string_view KEY_LOVE2 = "LOVE2";
    static constexpr std::string_view KEY_LOVE3 = "LOVE3";
    static constexpr std::string_view KEY_LOVE4 = "LOVE4";
    static constexpr std::string_view KEY_LOVE5 = "LOVE5";
    static constexpr std::string_view KEY_LOVE6 = "LOVE6";
    static constexpr std::string_view KEY_LOVE7 = "LOVE7";
    static constexpr std::string_view KEY_LOVE8 = "LOVE8";
    static constexpr std::string_view KEY_LOVE9 = "LOVE9";
    static constexpr std::array<std::string_view, 10> KEY_LOVE{KEY_LOVE0, KEY_LOVE1, KEY_LOVE2, KEY_LOVE3,
                                                               KEY_LOVE4, KEY_LOVE5, KEY_LOVE6, KEY_LOVE7,
                                                               KEY_LOVE8, KEY_LOVE9};
    static constexpr std::string_view KEY_REA0 = "REA0";
    static constexpr std::string_view KEY_REA1 = "REA1";
    static constexpr std::string_view KEY_REA2 = "REA2";
    static constexpr std::string_view KEY_REA3 = "REA3";
    static constexpr std::string_view KEY_REA4 = "REA4";
    static constexpr std::string_view KEY_REA5 = "REA5";
    static constexpr std::string_view KEY_REA6 = "REA6";
    static constexpr std::string_view KEY_REA7 = "REA7";
    static constexpr std::string_view KEY_REA8 = "REA8";
    static constexpr std::string_view KEY_REA9 = "REA9";
    static constexpr std::array<std::string_view, 10> KEY_REA{
        KEY_REA0, KEY_REA1, KEY_REA2, KEY_REA3, KEY_REA4, KEY_REA5, KEY_REA6, KEY_REA7, KEY_REA8, KEY_REA9};
    static constexpr std::string_view KEY_ITEM0 = "ITEM0";
    static constexpr std::string_view KEY_ITEM1 = "ITEM1";
    static constexpr std::string_view KEY_ITEM2 = "ITEM2";
    static constexpr std::string_view KEY_ITEM3 = "ITEM3";
    static constexpr std::string_view KEY_ITEM4 = "ITEM4";
    static constexpr std::string_view KEY_ITEM5 = "ITEM5";
    static constexpr std::string_view KEY_ITEM6 = "ITEM6";
    static constexpr std::string_view KEY_ITEM7 = "ITEM7";
    static constexpr std::string_view KEY_ITEM8 = "ITEM8";
    static constexpr std::string_view KEY_ITEM9 = "ITEM9";
    static constexpr std::string_view KEY_ITEM10 = "ITEM10";
    static constexpr std::string_view KEY_ITEM11 = "ITEM11";
    static constexpr std::string_view KEY_ITEM12 = "ITEM12";
    static constexpr std::string_view KEY_ITEM13 = "ITEM13";
    static constexpr std::string_view KEY_ITEM14 = "ITEM14";
    static constexpr std::string_view KEY_ITEM15 = "ITEM15";
    static constexpr std::string_view KEY_ITEM16 = "ITEM16";
    static constexpr std::string_view KEY_ITEM17 = "ITEM17";
    static constexpr std::string_view KEY_ITEM18 = "ITEM18";
    static constexpr std::string_view KEY_ITEM19 = "ITEM19";
    static constexpr std::string_view KEY_ITEM20 = "ITEM20";
    static constexpr std::array<std::string_view, 21> KEY_ITEM{
        KEY_ITEM0,  KEY_ITEM1,  KEY_ITEM2,  KEY_ITEM3,  KEY_ITEM4,  KEY_ITEM5,  KEY_ITEM6,
        KEY_ITEM7,  KEY_ITEM8,  KEY_ITEM9,  KEY_ITEM10, KEY_ITEM11, KEY_ITEM12, KEY_ITEM13,
        KEY_ITEM14, KEY_ITEM15, KEY_ITEM16, KEY_ITEM17, KEY_ITEM18, KEY_ITEM19, KEY_ITEM20};

    // Each save writes its keys in this order and then commits.
    void AllSave();
    // the slot is the plant's Tane number; ends with SortsPos
    void XYSave(Ref<GameObject> cactus);
    void SizeSave(int slot, float scale);
    void TimeSave(int slot, DateTime moment);
    void VolSave();
    void WaterSave();
    void PottedSave();
    void MoneySave();
    void AdsSave();
    void HoriSave();
    // Re-orders Tanemaki's PlantList by height, highest first, and the draw order with it.
    void SortsPos();
    // Sowable kinds from the soils owned, and the soil picture from the sands.
    void SoilSet();

protected:
    void Start() override;
    void Update() override;

private:
    void Load();
    void Day();
    void Bonus();
};

}  // namespace madobe
