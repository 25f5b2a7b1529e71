var n, f: integer;
begin read(n); f := 1; while n > 1 do begin f := f * n; n := n - 1 end;
write(f) end.
