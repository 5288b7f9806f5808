#pragma once

#include <string>

#include "platform/object/Ref.hpp"
#include "shop/ListNode.hpp"

namespace madobe {

class GameManager;
class Shop;

// One row of the shop: a listed item (number = its catalogue row and item slot, 1-20) or one
// of the two fixed daily rows (100 the advert, 101 the job), with the row's picture, name,
// price, description and the stamp that says it cannot be had now.
class ShopNode : public ListNode {
public:
    static constexpr int kAdvertRow = 100;
    static constexpr int kJobRow = 101;

    // set by the row template
    Ref<Shop> shop;  // the shop the row belongs to; what the row uses comes through it

    void Change(int i) override;
    // buys the item or asks the fixed row's question
    void Select() override;

protected:
    // the fixed rows take their stamp as soon as their daily flag is cleared
    void Update() override;

private:
    GameManager* Manager() const;
    void CatItem(Shop& at, bool food);  // Cat1 and Cat2: the one cat item given up for the other

    void Refused(Shop& at, const std::string& line);
    void NewSoil(Shop& at, std::string body);
    void Soil(Shop& at);
    void RareSoil(Shop& at);
    void Anple(Shop& at);           // アンプル, an ampoule: one of the three growth boosters
    void SakusakuFlower(Shop& at);  // さくさくフラワー, the flower item: it makes a cactus flower at once
    void Cat1(Shop& at);  // cat food
    void Cat2(Shop& at);  // cat barrier
    void Sand(Shop& at);
    void CMPlay(Shop& at);
    void CM(Shop& at);        // the advert row's question: watch a commercial for the day's reward
    void SABOHORI(Shop& at);  // サボ掘り, "cactus digging": the job row's question
};

}  // namespace madobe
