// The precompiled headers' own translation unit: it holds nothing but the headers it precompiles.
