/*
 * Encrypts by running text through the cipher and then Base64, and decrypts in the reverse order.
 * Integers are first written as four bytes in Base64, and floats go through the integer path, so
 * everything ends in `Transform`. The key is read once, in the constructor, and needed until
 * `Dispose`.
 */
#include "framework/core/EncryptionTool.h"

#include <bit>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "engine/device/Device.h"

namespace {

constexpr std::size_t kKeyLength = 32;
constexpr std::size_t kBlockLength = 16;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }
int Length(const std::string& text) { return static_cast<int>(text.size()); }

std::string ToBase64(const std::string& bytes) {
  // Base64 needs 4 characters for every 3 bytes begun, and `EVP_EncodeBlock` adds a terminating
  // zero. For 10 bytes that makes 17: 16 characters and the zero, which the resize cuts off.
  std::string text(bytes.size() / 3 * 4 + 5, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), Length(bytes)));
  return text;
}

std::string FromBase64(const std::string& text) {
  std::string bytes(text.size(), '\0');
  const int length = EVP_DecodeBlock(Bytes(bytes), Bytes(text), Length(text));
  // `EVP_DecodeBlock` counts padding as decoded bytes: 24 characters ending in "==" give 18, of
  // which 16 are real.
  const int padding = text.ends_with("==") ? 2 : static_cast<int>(text.ends_with('='));
  // A failed decoding returns -1, which is below even a padding of 0.
  if (length < padding) throw std::invalid_argument("the text is not Base64");
  bytes.resize(length - padding);
  return bytes;
}

}  // namespace

EncryptionTool::EncryptionTool() : key_(Device::Profile().codes.encryptionKey) {
  // AES-256 reads 32 bytes from the key pointer whatever the string's size, so a shorter key must
  // not get through.
  if (key_.size() != kKeyLength) throw std::runtime_error("the device profile has no encryptionKey of 32 characters");
}

void EncryptionTool::Dispose() {
  // Must come before `clear`, which resets the length but need not overwrite the characters.
  OPENSSL_cleanse(key_.data(), key_.size());
  key_.clear();
}

std::string EncryptionTool::Transform(const std::string& input, bool encrypt) const {
  if (key_.empty()) throw std::logic_error("the encryption tool has been disposed of");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               &EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32. One extra block is therefore
  // enough.
  std::string output(input.size() + kBlockLength, '\0');
  int body = 0;
  int tail = 0;
  const bool done =
      cipher &&
      EVP_CipherInit_ex(cipher.get(), EVP_aes_256_ecb(), nullptr, Bytes(key_), nullptr, encrypt ? 1 : 0) == 1 &&
      EVP_CipherUpdate(cipher.get(), Bytes(output), &body, Bytes(input), Length(input)) == 1 &&
      EVP_CipherFinal_ex(cipher.get(), Bytes(output) + body, &tail) == 1;
  if (!done) throw std::invalid_argument("the text is damaged, or was encrypted with another key");
  output.resize(body + tail);
  return output;
}

std::string EncryptionTool::EncryptString(const std::string& sourceString) const {
  return ToBase64(Transform(sourceString, true));
}

std::string EncryptionTool::DecryptString(const std::string& sourceString) const {
  return Transform(FromBase64(sourceString), false);
}

std::string EncryptionTool::EncryptInt(int value) const {
  std::string bytes;
  // Lowest byte first, whatever the machine's byte order: 258 becomes 2, 1, 0, 0. `DecryptInt`
  // relies on this order.
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
  return EncryptString(ToBase64(bytes));
}

int EncryptionTool::DecryptInt(const std::string& sourceString) const {
  const std::string bytes = FromBase64(DecryptString(sourceString));
  if (bytes.size() < 4) throw std::invalid_argument("the text holds no number");
  unsigned value = 0;
  // Starts with the highest byte. `Bytes` gives unsigned values, so a byte above 127 does not
  // spread its sign over the others.
  for (int index = 3; index >= 0; --index) value = value << 8 | Bytes(bytes)[index];
  return static_cast<int>(value);
}

// Carries the bit pattern, not a rounded number, so the exact value returns: 1.0F travels as
// 1065353216.
std::string EncryptionTool::EncryptFloat(float value) const { return EncryptInt(std::bit_cast<int>(value)); }

float EncryptionTool::DecryptFloat(const std::string& sourceString) const {
  return std::bit_cast<float>(DecryptInt(sourceString));
}
