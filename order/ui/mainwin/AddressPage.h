// The page "Adressen": billing address, shipping address and technical
// contact on an inner notebook, the two boxes that copy one address into
// the next, and the country and region lists that the start-up scripts give
// to these blocks and to the card holder's address of the payment page.
#pragma once

#include "ui/mainwin/AddressControls.h"
#include "ui/mainwin/IdNameList.h"

#include <array>
#include <cstdint>
#include <vector>

#include <wx/event.h>
#include <wx/string.h>

class MainWin;
class UserProfile;
class wxBookCtrlEvent;
class wxCheckBox;
class wxNotebook;
class wxPanel;
class wxWindow;

class AddressPage : public wxEvtHandler, public AddressLayout {
public:
    // Binds the country choices, the copy boxes and the inner notebook on
    // the window.
    explicit AddressPage(MainWin& window);

    // The page's controls on the page panel.
    void Create(wxPanel* page);
    // The card holder's address, which the payment page makes: its street,
    // postcode and city, country and region.
    void SetCardBlock(const AddressControls& card) { blocks_[kCardBlock] = card; }
    // Fills the four country choices (the three address blocks and the card
    // holder's) from GET-COUNTRIES, each country once, in the order of the
    // list, then shows the current profile.
    void FillCountryChoices();
    // Refills the block's region choice from GET-REGIONS of the country
    // index and selects the entry; a country without regions leaves it
    // empty and disabled.
    void FillRegions(int block, std::int32_t country, std::int32_t entry);
    // The ids of the block's selected country and region; empty without a
    // selection.
    wxString CountryIdOf(int block) const;
    wxString RegionIdOf(int block) const;
    // The country and region ids of the block as the profile stores them
    // (escaped): no selection counts as the first entry, a region list
    // without entries gives the empty text.
    wxString StoredCountryOf(int block) const;
    wxString StoredRegionOf(int block) const;
    // Selects the stored country (the first when no country has its id) and
    // rebuilds the block's regions with the stored region selected.
    void ShowCountryAndRegion(int block, const wxString& country, const wxString& region);
    // A block that copies another is disabled.
    void UpdateCopiedBlocks();
    // The profile's three addresses in the blocks, texts decoded, the
    // billing address's destination setting the tax; each copy box as the
    // profile has it.
    void ShowProfile(const UserProfile& profile);
    // The blocks into the profile's addresses, texts escaped; a block that
    // copies takes the address it copies. The shipping and technical blocks
    // take the web address and the tax number of the billing block.
    void ReadProfile(UserProfile& profile) const;

    // The inner notebook; null until the page has it.
    wxNotebook* GetAddressNotebook() const { return addressNotebook_; }
    const AddressControls& GetAddressBlock(int block) const { return blocks_[block]; }
    wxCheckBox* GetShipToBillingBox() const { return shipToBillingBox_; }
    wxCheckBox* GetTechToShippingBox() const { return techToShippingBox_; }
    wxPanel* GetShippingFields() const { return shippingFields_; }
    wxPanel* GetTechFields() const { return techFields_; }

private:
    // The grid of the address block on a panel of its own.
    wxPanel* CreateAddressGrid(wxWindow* parent, int block, wxWindowID panelId);
    // A country choice rebuilds its block's regions with the first selected;
    // the billing country also keeps the payment method to those the
    // country allows (the first one when the chosen one is not).
    void OnCountryChoice(wxCommandEvent& event);
    // The copy boxes: a block that copies another is disabled; then the
    // form and the current profile are brought into step.
    void OnCopyAddressBox(wxCommandEvent& event);
    // Turning a page of the inner notebook brings the profile into step
    // (nothing before the window is ready).
    void OnAddressPageChanged(wxBookCtrlEvent& event);

    MainWin& window_;
    wxNotebook* addressNotebook_ = nullptr;
    std::array<AddressControls, kCountryBlockCount> blocks_{};
    wxCheckBox* shipToBillingBox_ = nullptr;
    wxCheckBox* techToShippingBox_ = nullptr;
    wxPanel* shippingFields_ = nullptr;
    wxPanel* techFields_ = nullptr;
    std::vector<IdAndName> countries_;
    std::array<std::vector<wxString>, kCountryBlockCount> regionIds_;
};
