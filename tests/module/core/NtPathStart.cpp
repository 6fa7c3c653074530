#include "tests/module/core/NtPathStart.h"

#include <winternl.h>

namespace {

// The parts of ntdll's process creation that the headers lack.
struct PsAttribute {
    ULONG_PTR attribute;
    SIZE_T size;
    void* value;
    SIZE_T* returnLength;
};
struct PsAttributeList {
    SIZE_T totalLength;
    PsAttribute attributes[1];
};
struct PsCreateInfo {
    SIZE_T size;
    int state;
    alignas(8) unsigned char stateData[72];
};
static_assert(sizeof(PsCreateInfo) == 88, "the system's layout on 64 bits");
constexpr ULONG_PTR kAttributeImageName = 0x20005; // PsAttributeImageName, an input
constexpr ULONG kParamsNormalized = 1;

using CreateParameters = NTSTATUS(NTAPI*)(void**, UNICODE_STRING*, UNICODE_STRING*, UNICODE_STRING*,
                                          UNICODE_STRING*, void*, UNICODE_STRING*, UNICODE_STRING*,
                                          UNICODE_STRING*, UNICODE_STRING*, ULONG);
using DestroyParameters = NTSTATUS(NTAPI*)(void*);
using CreateUserProcess = NTSTATUS(NTAPI*)(HANDLE*, HANDLE*, ACCESS_MASK, ACCESS_MASK, void*, void*,
                                           ULONG, ULONG, void*, PsCreateInfo*, PsAttributeList*);

UNICODE_STRING Counted(std::wstring& text) {
    UNICODE_STRING counted;
    counted.Buffer = text.data();
    counted.Length = static_cast<USHORT>(text.size() * sizeof(wchar_t));
    counted.MaximumLength = static_cast<USHORT>(counted.Length + sizeof(wchar_t));
    return counted;
}

template <typename Function> Function Find(HMODULE ntdll, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(ntdll, name)));
}

// The parameters block lives as long as this object.
class Parameters {
public:
    Parameters(HMODULE ntdll, std::wstring image, std::wstring commandLine)
        : m_image(std::move(image)), m_commandLine(std::move(commandLine)),
          m_destroy(Find<DestroyParameters>(ntdll, "RtlDestroyProcessParameters")) {
        auto create = Find<CreateParameters>(ntdll, "RtlCreateProcessParametersEx");
        UNICODE_STRING image16 = Counted(m_image), commandLine16 = Counted(m_commandLine);
        if (create && m_destroy &&
            create(&m_block, &image16, nullptr, nullptr, &commandLine16, nullptr, nullptr, nullptr,
                   nullptr, nullptr, kParamsNormalized) != 0)
            m_block = nullptr;
    }
    ~Parameters() {
        if (m_block)
            m_destroy(m_block);
    }
    Parameters(const Parameters&) = delete;
    Parameters& operator=(const Parameters&) = delete;
    void* Block() const { return m_block; }

private:
    std::wstring m_image;
    std::wstring m_commandLine;
    DestroyParameters m_destroy;
    void* m_block = nullptr;
};

} // namespace

bool StartByNtPath(const std::wstring& path, PROCESS_INFORMATION& started) {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    auto createProcess = Find<CreateUserProcess>(ntdll, "NtCreateUserProcess");
    Parameters parameters(ntdll, path, L"\"" + path + L"\"");
    if (!createProcess || !parameters.Block())
        return false;
    std::wstring ntPath = L"\\??\\" + path;
    UNICODE_STRING ntPath16 = Counted(ntPath);
    PsCreateInfo info = {};
    info.size = sizeof(info);
    PsAttributeList attributes = {};
    attributes.totalLength = sizeof(attributes);
    attributes.attributes[0] = {kAttributeImageName, ntPath16.Length, ntPath16.Buffer, nullptr};
    HANDLE process = nullptr, thread = nullptr;
    if (createProcess(&process, &thread, PROCESS_ALL_ACCESS, THREAD_ALL_ACCESS, nullptr, nullptr, 0,
                      0, parameters.Block(), &info, &attributes) != 0)
        return false;
    started.hProcess = process;
    started.hThread = thread;
    started.dwProcessId = GetProcessId(process);
    started.dwThreadId = GetThreadId(thread);
    return true;
}
