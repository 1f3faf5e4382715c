#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/TaskGroup.h"
#include "engine/ui/Pointer.h"
#include "kit/Kit.h"
#include "platform/Masked.h"
#include "platform/RecordListFile.h"
#include "platform/store/IBillingPlugin.h"

namespace platform {

namespace {

constexpr float AnswerSeconds = 0.1f;
/// Over the loading overlay.
constexpr int SheetOrder = 200;

/// The titles under which the demo store lists its products, as a store lists them beside their ids.
constexpr std::string_view ListingResource = "Store/DemoListing.json";

/// The product's title in the listing, or its id when the listing lacks it.
std::string titleOf(const std::string& product)
{
    try {
        const engine::Json listing = engine::Json::Load(ListingResource);
        if (const engine::Json* title = listing.Find(product)) {
            return title->AsString();
        }
        engine::Log::Warning("[Store] {} has no title in the demo listing", product);
    } catch (const std::exception& error) {
        engine::Log::Warning("[Store] The demo listing cannot be read: {}", error.what());
    }
    return product;
}

/// Asks whether to go through with a purchase, and answers once.
void openSheet(const std::string& product, const engine::Callback<bool>& answer)
{
    engine::Object& root = engine::Object::Create("DemoStore");
    root.KeepAcrossLoads();
    engine::ui::Pointer::SetModal(root);
    auto& canvas = kit::ScreenCanvas(root, SheetOrder);
    kit::Shade(canvas);
    auto& dialog = kit::Dialog(canvas, "Demo store", kit::Blue);
    kit::Icon(dialog, "ui/shop", 200);
    kit::Label(dialog, titleOf(product), kit::Strong);
    kit::Body(dialog, "This is a demo. No money is involved, and nothing leaves this computer.");
    auto& buttons = kit::Row(dialog, {.gap = 32});
    for (const bool yes : {false, true}) {
        kit::Button(buttons, yes ? "Confirm" : "Cancel", yes ? kit::Jade : kit::Quiet)
            .Control.OnClick.Subscribe(&root, [&root, answer, yes] {
                root.Destroy();
                answer(yes);
            });
    }
}

/// A store in which everything is free. What has been bought and not consumed is kept in a file.
class LocalStore final : public IBillingPlugin {
public:
    LocalStore()
    {
        // A product stays owned until it is consumed and cannot be bought again before, so the store keeps one of
        // each at most. A file of very many more was not written by it, and is cut to a size granted at once.
        constexpr std::size_t MostOwned = 100;
        if (const std::size_t owned = _owned.Records().size(); owned > MostOwned) {
            engine::Log::Warning("[Store] purchases.json holds {} purchases, more than the store keeps; the first {} "
                                 "are kept",
                                 owned, MostOwned);
            engine::Guarded([&] { _owned.Change([&](auto& all) { all.resize(MostOwned); }); });
        }
    }

    void MapSku(Text sku, Text storeProductId) override { _products[sku] = storeProductId; }

    void Init() override
    {
        later([this] { OnBillingSupported.Raise(); });
    }

    void QueryInventory() override
    {
        later([this] { OnInventory.Raise(std::vector(_owned.Records())); });
    }

    void PurchaseProduct(Text sku) override
    {
        later([this, sku] { offer(sku); });
    }

    void ConsumeProduct(const Purchase& purchase) override
    {
        later([this, purchase] { consume(purchase); });
    }

private:
    void later(std::function<void()> answer)
    {
        _answers.Start(engine::After(AnswerSeconds, std::move(answer), engine::Clock::Real));
    }

    void offer(Text sku)
    {
        if (!_products.contains(sku)) {
            OnPurchaseFailed.Raise(Unavailable, "The item is not on sale");
        } else if (std::ranges::count(_owned.Records(), sku, &Purchase::Sku) > 0) {
            OnPurchaseFailed.Raise(AlreadyOwned, "The item is already owned");
        } else {
            openSheet(_products[sku], [this, sku](bool confirmed) { conclude(sku, confirmed); });
        }
    }

    void conclude(Text sku, bool confirmed)
    {
        if (!confirmed) {
            OnPurchaseFailed.Raise(Cancelled, "The purchase was cancelled");
            return;
        }
        const Purchase purchase{sku, fmt::format("{}-{}", sku, engine::DateTime::UtcNow().Ticks())};
        try {
            _owned.Change([&](auto& all) { all.push_back(purchase); });
        } catch (const FileError& error) {
            OnPurchaseFailed.Raise(Failed, error.what());
            return;
        }
        later([this, purchase] { OnPurchased.Raise(purchase); });
    }

    void consume(const Purchase& purchase)
    {
        const auto matches = [&](const Purchase& each) { return each.Token == purchase.Token; };
        if (std::ranges::none_of(_owned.Records(), matches)) {
            OnConsumeFailed.Raise("The item is not owned");
            return;
        }
        try {
            _owned.Change([&](auto& all) { std::erase_if(all, matches); });
        } catch (const FileError& error) {
            OnConsumeFailed.Raise(error.what());
            return;
        }
        OnConsumed.Raise(purchase);
    }

    std::map<std::string, std::string> _products;
    RecordListFile<Purchase> _owned{"purchases.json"};
    engine::TaskGroup _answers;
};

} // namespace

std::string Purchase::ToString() const
{
    return fmt::format("SKU: {}; token: {}", Sku, Masked(Token));
}

void Purchase::Members(engine::JsonMembers& json)
{
    json("sku", Sku);
    json("token", Token);
}

std::unique_ptr<IBillingPlugin> IBillingPlugin::MakeLocal()
{
    return std::make_unique<LocalStore>();
}

} // namespace platform
