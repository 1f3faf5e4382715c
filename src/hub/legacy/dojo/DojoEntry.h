#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace data {
struct DojoItem;
}

namespace hub::legacy {

/// In the order in which their tutorials run.
enum class DojoKind { Katana, PowerUp, Shuriken, Character, Background };

/// What a kind of item is called in the room's tabs, the preferences and analytics.
struct DojoTab {
    DojoKind kind = DojoKind::Katana;
    const char* name = "";
    const char* tutorialKey = "";
    /// Holds the id of the item that the tutorial is about; null where it is about whichever is selected.
    const char* firstUnlockedKey = nullptr;
    const char* touchedScreen = "";
    const char* openedScreen = "";
    /// Before the number of a tutorial step.
    const char* stepPrefix = "";

    static const std::vector<DojoTab>& All();
    static const DojoTab& Of(DojoKind kind);
};

/// The values under a tutorial key, which only ever rises.
enum TutorialProgress { TutorialLocked, TutorialPending, TutorialDone };

/// An item of one of the five catalogues, and where the player stands with it.
class DojoEntry {
public:
    enum class State { Selected, Selectable, Locked };

    DojoEntry(DojoKind kind, const data::DojoItem& item) : _kind(kind), _item(&item) {}

    static std::vector<DojoEntry> Catalogue(DojoKind kind);

    DojoKind Kind() const { return _kind; }
    const data::DojoItem& Item() const { return *_item; }
    State ItemState() const;
    bool IsOwned() const;
    /// Holds a place in the carousel and cannot be selected.
    bool IsComingSoon() const;
    /// It is owned, or else it is sold here. Power-ups are neither bought nor equipped.
    bool IsOffered() const;

    bool CanUpgrade() const;
    int UpgradePrice() const;

    /// Lists it in the profile; false if it was there.
    bool Add() const;
    /// A free character or background is added first.
    void Equip() const;

private:
    bool isEquipped() const;

    DojoKind _kind = DojoKind::Katana;
    const data::DojoItem* _item = nullptr;
};

} // namespace hub::legacy
