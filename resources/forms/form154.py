#!/usr/bin/env python3
"""The pledgor's declaration on paper: the same page as 153, every text with its height in minH."""
import pledgor

print("ends at", pledgor.write(154, paper=True))
