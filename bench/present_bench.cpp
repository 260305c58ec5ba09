// The present chain of the Direct3D path, each beside memcpy of the 1280x960 frame:
//  - StretchRect of the 640x480 surface into the 1280x960 back buffer (2x), and 1:1;
//  - the headless display's Present of a 1280x960 frame;
//  - the title's whole chain: Clear, the 1:1 StretchBlt of the 640x480 back buffer into
//    the surface's DC, StretchRect to the device's back buffer and Present.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_support.h"
#include "platform/d3d9.h"
#include "platform/display.h"
#include "platform/gdi_objects.h"
#include "platform/win32.h"

namespace {

// Twice 640x480 each way, so a 640x480 source fills the back buffer at exactly 2x; at 4 bytes a
// pixel a frame is 4,915,200 bytes.
constexpr int kFrameW = 1280, kFrameH = 960;

// The caller owns the returned surface and must Release it. The pixels are filled as one run of w
// * h, which relies on rows without padding; the fixed seed gives the same picture on every run.
IDirect3DSurface9* surface(IDirect3DDevice9* device, int w, int h) {
  IDirect3DSurface9* s = nullptr;
  device->CreateOffscreenPlainSurface(static_cast<UINT>(w), static_cast<UINT>(h), D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &s,
                                      nullptr);
  std::uint32_t seed = 5;
  for (int i = 0; i < w * h; ++i) s->pixels()[i] = bench::lcg(seed) & 0xFFFFFF;
  return s;
}

// The back buffer's size is fixed and both rectangles are null, meaning whole surfaces, so the
// source size alone sets the scale. Creation and filling stay outside the timed loop.
void stretchRect(benchmark::State& state, int fromW, int fromH) {
  IDirect3DDevice9* device = plat::CreateD3DDevice(kFrameW, kFrameH, true);
  IDirect3DSurface9* back = nullptr;
  device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back);
  IDirect3DSurface9* from = surface(device, fromW, fromH);
  for (auto _ : state) {
    device->StretchRect(from, nullptr, back, nullptr, D3DTEXF_NONE);
    // Makes the compiler treat the written pixels as observed, so it cannot drop the work.
    benchmark::ClobberMemory();
  }
  from->Release();
  // GetBackBuffer added a reference, which has to be given back apart from the device's own.
  back->Release();
  device->Release();
}
void BM_StretchRect2x(benchmark::State& state) { stretchRect(state, 640, 480); }
void BM_StretchRect1to1(benchmark::State& state) { stretchRect(state, kFrameW, kFrameH); }
BENCHMARK(BM_StretchRect2x);
BENCHMARK(BM_StretchRect1to1);

void BM_HeadlessPresent(benchmark::State& state) {
  std::vector<std::uint32_t> frame(kFrameW * kFrameH, 0x123456);
  for (auto _ : state) {
    // The last argument is the row pitch in bytes: 1280 * 4 = 5120.
    plat::display().present(frame.data(), kFrameW, kFrameH, kFrameW * 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HeadlessPresent);

void BM_TitlePresentChain(benchmark::State& state) {
  IDirect3DDevice9* device = plat::CreateD3DDevice(kFrameW, kFrameH, true);
  IDirect3DSurface9* back = nullptr;
  device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back);
  IDirect3DSurface9* offscreen = surface(device, 640, 480);
  HBITMAP picture = bench::makeDib(640, 480, 32, nullptr);
  HDC pictureDC = bench::dcWith(picture);
  for (auto _ : state) {
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFFC80000u, 1.0f, 0);
    device->BeginScene();
    HDC surfaceDC = nullptr;
    offscreen->GetDC(&surfaceDC);
    StretchBlt(surfaceDC, 0, 0, 640, 480, pictureDC, 0, 0, 640, 480, SRCCOPY);
    // The DC has to go back before StretchRect, since Direct3D 9 keeps the surface locked while
    // its DC is out.
    offscreen->ReleaseDC(surfaceDC);
    device->StretchRect(offscreen, nullptr, back, nullptr, D3DTEXF_NONE);
    device->EndScene();
    device->Present(nullptr, nullptr, nullptr, nullptr);
    benchmark::ClobberMemory();
  }
  bench::release(pictureDC, picture);
  offscreen->Release();
  back->Release();
  device->Release();
}
BENCHMARK(BM_TitlePresentChain);

void BM_MemcpyFrame(benchmark::State& state) {
  // Both buffers are written here, so the loop does not pay for first touching their pages.
  std::vector<std::uint32_t> a(kFrameW * kFrameH, 1), b(kFrameW * kFrameH);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyFrame);

}  // namespace
