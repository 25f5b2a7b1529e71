var x, a, b: integer;
begin for x := 1 to 3 do for a := x downto 1 do b := a end.
