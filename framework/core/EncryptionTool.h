#pragma once

#include <string>

/// Turns texts and numbers into Base64 cipher text and back, with AES-256 and the device profile's key. Equal blocks
/// encrypt alike (ECB), so it hides values from the curious and no more. Whatever cannot be decrypted throws.
class EncryptionTool {
 public:
  /// Throws unless the key has 32 characters.
  EncryptionTool();

  std::string EncryptString(const std::string& sourceString) const;
  std::string DecryptString(const std::string& sourceString) const;
  std::string EncryptInt(int value) const;
  int DecryptInt(const std::string& sourceString) const;
  std::string EncryptFloat(float value) const;
  float DecryptFloat(const std::string& sourceString) const;

  /// Wipes the key; the tool is of no use afterwards.
  void Dispose();

 private:
  std::string Transform(const std::string& input, bool encrypt) const;

  std::string key_;
};
