#pragma once
// The Windows-1252 bytes that the Latin word rules name.

constexpr unsigned char kCapitalOE = 0x8C;
constexpr unsigned char kSmallOE = 0x9C;
constexpr unsigned char kSoftHyphen = 0xAD;
constexpr unsigned char kCapitalAE = 0xC6;
constexpr unsigned char kSmallAE = 0xE6;
