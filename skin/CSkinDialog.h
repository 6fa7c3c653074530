#pragma once
// A dialog drawn from full-window pictures, one list per state, shaped by a mask picture.
// A picture is read when first drawn from, and only the areas its controls draw and the
// background brush of each page shown are kept.
#include "framework/CDialogEx.h"
#include "framework/Handle.h"
#include "framework/Picture.h"
#include "skin/PictureParts.h"
#include "skin/SkinState.h"

#include <memory>
#include <string>
#include <vector>

class CSkinDialog : public CDialogEx {
public:
    explicit CSkinDialog(UINT templateId);

    void AddNormalImage(const wchar_t* path) { AddImage(Normal, path); }
    void AddDisableImage(const wchar_t* path) { AddImage(Disable, path); }
    void AddDisableSelectedImage(const wchar_t* path) { AddImage(DisableSelected, path); }
    void AddHoverImage(const wchar_t* path) { AddImage(Hover, path); }
    void AddHoverSelectedImage(const wchar_t* path) { AddImage(HoverSelected, path); }
    void AddSelectedImage(const wchar_t* path) { AddImage(Selected, path); }
    void SetMaskImage(const wchar_t* path);

    // The picture at index of the state's list, decoded for the caller (the dialog keeps only
    // its parts); empty when there is none.
    Picture GetImage(SkinState state, int index) const;
    // The part of that picture holding area (client coordinates), with area moved to where it
    // lies in the part; empty when there is none. Cut once, on first use.
    Picture GetImagePart(SkinState state, int index, RECT& area);
    int GetCurImage() const { return m_nCurImage; }

    // Makes Normal picture index the background; nothing when there is no such picture.
    void SelectBackground(int index);
    // Sizes the window to the mask and cuts away its exactly white pixels (the mask is read
    // for this and not kept).
    void ApplyMaskRegion();

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // A file named in several lists is one object.
    std::vector<std::shared_ptr<skin::PictureParts>> m_images[kSkinStateCount];
    std::wstring m_maskPath;
    BOOL m_bDraggable = FALSE;
    int m_nCurImage = 0;

private:
    void AddImage(SkinState state, const wchar_t* path);
    skin::PictureParts* Parts(SkinState state, int index) const;
    // The areas cut from a picture when it is decoded: the child windows other than dialogs
    // (which draw from pictures of their own) and every area asked for before.
    std::vector<RECT> AreasToCut() const;
    HBRUSH Background();

    std::vector<RECT> m_askedAreas;
    // The brush of each Normal picture once made: a page shown again is not read again.
    std::vector<fw::UniqueBrush> m_backgrounds;
    std::vector<bool> m_backgroundTried;
};
