#pragma once

#include <string>
#include <vector>

namespace data {
struct DojoItem;
}

namespace hub {

enum class Category { Shuriken, Katana, Mask };

/// An item of one of the three catalogues, and where the player stands with it.
class Gear {
public:
    Gear(Category category, const data::DojoItem& item) : _category(category), _item(&item) {}

    static std::vector<Gear> Catalogue(Category category);

    Category Kind() const { return _category; }
    const data::DojoItem& Item() const { return *_item; }
    /// What analytics calls its kind.
    std::string KindName() const;

    /// A free item is owned even before the profile lists it.
    bool IsOwned() const;
    bool IsEquipped() const;
    /// 0 when it is not owned.
    int Level() const;
    /// Only shurikens are upgraded here.
    bool IsUpgradable() const;
    bool CanUpgrade() const;
    int UpgradePrice() const;

    /// Lists it in the profile; false if it was there.
    bool Add() const;
    void Equip() const;

private:
    Category _category = Category::Shuriken;
    const data::DojoItem* _item = nullptr;
};

} // namespace hub
