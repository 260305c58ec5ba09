/*
 * Exercises DirectSound buffers through the public interfaces: creation checks, locking,
 * duplication, playing and reference counting. The fixture makes the device and puts the audio
 * clock under manual control, so play positions move by exact amounts when a test advances it.
 * Each test sets the cooperative level before it can create buffers, and must release what it
 * obtains, because the fixture counts the live objects at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio_backend.h"
#include "platform/dsound.h"
#include "platform/headless/script.h"

namespace {

class DirectSoundBuffers : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::headless::SetManualAudioClock(true);
    ASSERT_EQ(DirectSoundCreate8(nullptr, &device, nullptr), DS_OK);
    // Mono, 8000 samples a second, 16 bits: 2 bytes a block and 16000 bytes a second. The play
    // positions expected below follow from that rate.
    format = WAVEFORMATEX{WAVE_FORMAT_PCM, 1, 8000, 16000, 2, 16, 0};
  }
  void TearDown() override {
    device->Release();
    // The manual clock is a global switch, so it is turned back for tests outside this fixture.
    plat::headless::SetManualAudioClock(false);
    // An interface that a test forgot to release keeps its object alive and fails here.
    EXPECT_EQ(plat::LiveSoundObjects(), 0);
  }
  DSBUFFERDESC Desc(DWORD flags, DWORD bytes) {
    DSBUFFERDESC d{};
    d.dwSize = sizeof d;
    d.dwFlags = flags;
    d.dwBufferBytes = bytes;
    // DirectSound wants no format in the description of a primary buffer. Other buffers point at
    // the fixture's format, so a test changes that member before calling Create.
    d.lpwfxFormat = flags & DSBCAPS_PRIMARYBUFFER ? nullptr : &format;
    return d;
  }
  HRESULT Create(DWORD flags, DWORD bytes, IDirectSoundBuffer** out) {
    DSBUFFERDESC d = Desc(flags, bytes);
    return device->CreateSoundBuffer(&d, out, nullptr);
  }
  IDirectSound8* device = nullptr;
  WAVEFORMATEX format{};
};

TEST_F(DirectSoundBuffers, CreationRules) {
  IDirectSoundBuffer* b = nullptr;
  EXPECT_EQ(Create(0, 1600, &b), DSERR_PRIOLEVELNEEDED);  // no cooperative level yet
  ASSERT_EQ(device->SetCooperativeLevel(nullptr, DSSCL_PRIORITY), DS_OK);
  // The format is still valid mono here, so the refusal comes from asking for pan and 3D control
  // together.
  EXPECT_EQ(Create(DSBCAPS_CTRL3D | DSBCAPS_CTRLPAN, 1600, &b), DSERR_INVALIDPARAM);
  EXPECT_EQ(Create(0, 2, &b), DSERR_INVALIDPARAM);  // below the minimum size
  format.wBitsPerSample = 24;
  EXPECT_EQ(Create(0, 1600, &b), DSERR_INVALIDPARAM);
  format.wBitsPerSample = 16;
  // Two channels of 2 bytes make a block of 4. The same stereo format then fails with 3D control
  // and succeeds with pan.
  format.nChannels = 2;
  format.nBlockAlign = 4;
  EXPECT_EQ(Create(DSBCAPS_CTRL3D, 1600, &b), DSERR_INVALIDPARAM);  // 3D needs mono
  EXPECT_EQ(Create(DSBCAPS_CTRLPAN, 1600, &b), DS_OK);
  b->Release();

  // The primary buffer answers for the listener only when made with 3D control.
  ASSERT_EQ(Create(DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRL3D, 0, &b), DS_OK);
  IDirectSound3DListener* listener = nullptr;
  ASSERT_EQ(b->QueryInterface(IID_IDirectSound3DListener, reinterpret_cast<void**>(&listener)), DS_OK);
  // The listener holds its own reference, so it stays usable after the buffer interface is
  // released.
  b->Release();
  D3DVECTOR p{};
  EXPECT_EQ(listener->SetPosition(1, 2, 3, DS3D_IMMEDIATE), DS_OK);
  listener->GetPosition(&p);
  EXPECT_EQ(p.z, 3.0f);
  listener->Release();
}

TEST_F(DirectSoundBuffers, DuplicatesShareDataButNotPosition) {
  device->SetCooperativeLevel(nullptr, DSSCL_PRIORITY);
  IDirectSoundBuffer* original = nullptr;
  ASSERT_EQ(Create(DSBCAPS_CTRLVOLUME, 16000, &original), DS_OK);
  void* p1 = nullptr;
  void* p2 = nullptr;
  DWORD n1 = 0, n2 = 0;
  // A lock past the end wraps to the start.
  ASSERT_EQ(original->Lock(15000, 2000, &p1, &n1, &p2, &n2, 0), DS_OK);
  EXPECT_EQ(n1, 1000u);
  EXPECT_EQ(n2, 1000u);
  // The buffer has 16000 bytes, so the lock at 15000 gives 1000 bytes up to the end and 1000 from
  // the start. This writes byte 0, which the duplicate reads back below.
  static_cast<BYTE*>(p2)[0] = 0x5A;
  original->Unlock(p1, n1, p2, n2);

  IDirectSoundBuffer* copy = nullptr;
  ASSERT_EQ(device->DuplicateSoundBuffer(original, &copy), DS_OK);
  ASSERT_EQ(copy->Lock(0, 4, &p1, &n1, &p2, &n2, 0), DS_OK);
  EXPECT_EQ(static_cast<BYTE*>(p1)[0], 0x5A);
  copy->Unlock(p1, n1, p2, n2);

  original->SetCurrentPosition(8001);  // aligned down to the block
  original->Play(0, 0, 0);
  copy->Play(0, 0, 0);
  // A quarter of a second at 16000 bytes a second is 4000 bytes, added to each buffer's own
  // starting place: 8000 for the original, 0 for the copy.
  plat::headless::AdvanceAudioClock(250);
  DWORD a = 0, b = 0, status = 0;
  original->GetCurrentPosition(&a, nullptr);
  copy->GetCurrentPosition(&b, nullptr);
  EXPECT_EQ(a, 8000u + 4000u);
  EXPECT_EQ(b, 4000u);
  original->Stop();
  original->GetStatus(&status);
  EXPECT_EQ(status, 0u);
  copy->GetStatus(&status);
  EXPECT_EQ(status, DSBSTATUS_PLAYING | DSBSTATUS_LOCSOFTWARE);
  original->GetCurrentPosition(&a, nullptr);
  EXPECT_EQ(a, 12000u);  // a stopped buffer keeps its place

  // From 4000 the copy would move on 16000 bytes, past its end at 16000, and it was started
  // without looping.
  plat::headless::AdvanceAudioClock(1000);  // the copy runs out and is back at its start
  copy->GetStatus(&status);
  EXPECT_EQ(status, 0u);
  copy->GetCurrentPosition(&b, nullptr);
  EXPECT_EQ(b, 0u);

  // The position lies beyond the 16000 bytes. Volume is an attenuation in hundredths of a decibel
  // with 0 as the loudest, so 1 is refused and -600 accepted.
  EXPECT_EQ(original->SetCurrentPosition(16001), DSERR_INVALIDPARAM);
  EXPECT_EQ(original->SetVolume(1), DSERR_INVALIDPARAM);
  EXPECT_EQ(original->SetVolume(-600), DS_OK);
  original->Release();
  copy->Release();
}

// A buffer's data is held once, by the backend, however many duplicates play it; a new
// buffer is silent; the original and a duplicate can be locked at once.
TEST_F(DirectSoundBuffers, DuplicatesHoldNoDataOfTheirOwn) {
  device->SetCooperativeLevel(nullptr, DSSCL_PRIORITY);
  plat::AudioBackend& backend = plat::audioBackend();
  // The backend is shared, so the counts below are taken as differences from this starting value.
  const std::size_t before = backend.sampleBytesHeld();
  format = WAVEFORMATEX{WAVE_FORMAT_PCM, 1, 8000, 8000, 1, 8, 0};
  IDirectSoundBuffer* original = nullptr;
  ASSERT_EQ(Create(DSBCAPS_CTRLVOLUME, 4000, &original), DS_OK);
  std::vector<IDirectSoundBuffer*> copies(7);
  for (IDirectSoundBuffer*& copy : copies) ASSERT_EQ(device->DuplicateSoundBuffer(original, &copy), DS_OK);
  // Eight buffers now exist, yet the count rose by the size of one.
  EXPECT_EQ(backend.sampleBytesHeld() - before, 4000u);

  void* p1 = nullptr;
  void* q1 = nullptr;
  DWORD n1 = 0, m1 = 0;
  ASSERT_EQ(original->Lock(0, 4000, &p1, &n1, nullptr, nullptr, 0), DS_OK);
  EXPECT_EQ(static_cast<BYTE*>(p1)[3999], 0x80);  // 8-bit silence
  static_cast<BYTE*>(p1)[100] = 0x11;
  // The original is still locked, and its new byte is visible here at once because both pointers
  // lead to the same data.
  ASSERT_EQ(copies[6]->Lock(100, 1, &q1, &m1, nullptr, nullptr, 0), DS_OK);
  EXPECT_EQ(static_cast<BYTE*>(q1)[0], 0x11);
  EXPECT_EQ(copies[6]->Play(0, 0, 0), DSERR_INVALIDCALL);  // locked
  EXPECT_EQ(copies[6]->Unlock(q1, m1, nullptr, 0), DS_OK);
  // The lock was already given back, so a second Unlock has nothing to close and is refused.
  EXPECT_EQ(copies[6]->Unlock(q1, m1, nullptr, 0), DSERR_INVALIDCALL);
  EXPECT_EQ(original->Unlock(p1, n1, nullptr, 0), DS_OK);
  EXPECT_EQ(copies[6]->Play(0, 0, 0), DS_OK);

  original->Release();  // the duplicates keep the data
  EXPECT_EQ(backend.sampleBytesHeld() - before, 4000u);
  ASSERT_EQ(copies[0]->Lock(100, 1, &q1, &m1, nullptr, nullptr, 0), DS_OK);
  EXPECT_EQ(static_cast<BYTE*>(q1)[0], 0x11);
  copies[0]->Unlock(q1, m1, nullptr, 0);
  for (IDirectSoundBuffer* copy : copies) copy->Release();
  // The shared data goes only with the last duplicate.
  EXPECT_EQ(backend.sampleBytesHeld(), before);
}

// Creation and two QueryInterface calls make three references to one object. Two releases leave
// one, so the 3D interface still works and its own release returns 0.
TEST_F(DirectSoundBuffers, InterfacesShareOneReferenceCount) {
  device->SetCooperativeLevel(nullptr, DSSCL_PRIORITY);
  IDirectSoundBuffer* first = nullptr;
  ASSERT_EQ(Create(DSBCAPS_CTRL3D, 1600, &first), DS_OK);
  IDirectSoundBuffer8* eight = nullptr;
  IDirectSound3DBuffer* three = nullptr;
  ASSERT_EQ(first->QueryInterface(IID_IDirectSoundBuffer8, reinterpret_cast<void**>(&eight)), DS_OK);
  ASSERT_EQ(eight->QueryInterface(IID_IDirectSound3DBuffer, reinterpret_cast<void**>(&three)), DS_OK);
  first->Release();
  eight->Release();
  EXPECT_EQ(plat::LiveSoundObjects(), 2);  // the device and the buffer, kept by its 3D interface
  DWORD mode = 9;
  // A value other than DS3DMODE_NORMAL, so that a GetMode which wrote nothing would fail the
  // check.
  three->GetMode(&mode);
  EXPECT_EQ(mode, DS3DMODE_NORMAL);
  EXPECT_EQ(three->Release(), 0u);
}

}  // namespace
